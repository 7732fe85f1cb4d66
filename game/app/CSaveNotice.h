// The short notice the player sees when a save could not be written: "Save Data Error:" and the
// files that failed, over whatever screen is showing, for a few seconds.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Label;
class LayerColor;
} // namespace eng

namespace Verdania {

/// A layer of the root scene that asks the save data once per frame whether a save failed, and then
/// shows the notice (text 179 and the file names) at the top of the visible area for kShowSeconds.
class CSaveNotice : public eng::Layer {
public:
    static constexpr float kShowSeconds = 4.0f;

    /// A new autoreleased notice layer, hidden until a save fails; null if the layer fails.
    static CSaveNotice* create();
    bool init() override;
    /// Picks up a failed save (showing the notice again from the start) and counts down the showing.
    void update(float dt) override;

    /// The text shown now, "" while hidden.
    const std::string& GetShownText() const { return mShownText; }

private:
    void Show(const std::string& files);
    void Hide();

    eng::LayerColor* mpPlate = nullptr;
    eng::Label* mpLabel = nullptr;
    std::string mShownText;
    float mfShowLeft = 0.0f;
};

} // namespace Verdania
