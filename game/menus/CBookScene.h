// The book of species: a grid of the 50 species, where a discovered one shows its picture and can be
// tapped to read about it and the conditions under which it appears, and an undiscovered one shows a
// placeholder. It goes back to the stage select or to the stage it was opened from.
#pragma once

#include "game/services/Korvel_Scene.h"

#include <string>

namespace eng {
class Event;
class Label;
class Menu;
class MenuItemSprite;
class Ref;
class Sprite;
class Texture2D;
class Touch;
} // namespace eng

namespace Verdania {

class CBookScene : public Korvel_Scene {
public:
    static constexpr int kSpeciesCount = 50;

    /// A new autoreleased book, or null when the layer fails to initialise.
    static CBookScene* create();

    /// Stops the play clock for the reading, clears the selection and listens for touches.
    bool init() override;
    /// Builds the page for the book opened from `origin`: 0 from the stage select, else the stage.
    void Prepare(int origin);
    /// 0 while open; once the back button was pressed the stage to return to (1-50, 53-55, 57), or
    /// -1 to go to the stage select.
    int StepBook() const;
    /// A species picture: the first tap shows its texts, a second tap on it hides them.
    void AnimalButtonCallback(eng::Ref* item);
    /// Shows the selected species' description and appearance conditions.
    void AnimalTextChange();
    /// The back button: it bounces, then the book closes.
    void BackButtonCallback(eng::Ref* item);
    /// Marks the book as closed.
    void BackReturn() { mbBack = true; }
    bool onTouchBegan(eng::Touch*, eng::Event*) { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) {}
    /// A tap on no picture hides the texts of the selected species.
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void update(float) override {}

    int GetOrigin() const { return miOrigin; }
    int GetSelected() const { return miSelected; }
    eng::MenuItemSprite* GetSpeciesButton(int row) const;
    eng::MenuItemSprite* GetBackButton() const { return mpBackButton; }
    eng::Label* GetDescription() const { return mpDescription; }
    eng::Label* GetConditions() const { return mpConditions; }
    eng::Sprite* GetPage() const { return mpPage; }
    eng::Sprite* GetTextPanel() const { return mpTextPanel; }

private:
    void ClearSelection();

    int miOrigin = 0;
    bool mbBack = false;
    int miSelected = -1;
    int miLastPressed = -1;
    eng::Texture2D* mpBookTexture = nullptr;
    eng::Texture2D* mpBook2Texture = nullptr;
    eng::Sprite* mpPage = nullptr;
    eng::Sprite* mpTitleTag = nullptr;
    eng::Menu* mpBackMenu = nullptr;
    eng::MenuItemSprite* mpBackButton = nullptr;
    eng::Sprite* mpTextPanel = nullptr;
    eng::Label* mpDescription = nullptr;
    eng::Label* mpConditions = nullptr;
    std::string mConditionsText;
    float mfBookTextSize = 14.0f;
    eng::MenuItemSprite* mapSpeciesButtons[kSpeciesCount] = {};
    eng::Menu* mpSpeciesMenu = nullptr;
};

} // namespace Verdania
