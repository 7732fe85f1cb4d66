// A full-screen picture sequence turned by taps: the help pages of the title and the opening and
// ending of the story. Each tap shows the next picture; a tap on the last one ends the overlay.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Event;
class Sprite;
class Texture2D;
class Touch;
} // namespace eng

namespace Verdania {

class CPagedOverlay : public eng::Layer {
public:
    /// A turn counts only when more than this many frames have passed since the last one, so a
    /// double tap turns one page.
    static constexpr int kTurnFrames = 4;

    /// Listens for taps and rewinds to the first page.
    bool init() override;

    /// The picture number on screen (0 once the last one was tapped away).
    int GetPage() const { return miStoryPage; }
    /// The file of the picture on screen.
    std::string PictureFile() const;
    /// The picture sprite (null before the first picture is shown).
    eng::Sprite* GetPicture() const { return mpPicture; }
    /// Turns the page (or ends the overlay on the last one) unless a turn happened within
    /// kTurnFrames frames; always claims the touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);

protected:
    /// A new autoreleased overlay of type T after a successful init(), else null.
    template <typename T> static T* CreateOverlay() {
        T* overlay = new T();
        if (overlay->init()) {
            overlay->autorelease();
            return overlay;
        }
        delete overlay;
        return nullptr;
    }

    /// Pictures are "image/Language<suffix>/<stem><page><suffix>.png" for pages first..last.
    CPagedOverlay(std::string stem, int firstPage, int lastPage);

    /// Loads the current page's picture into the sprite, at the screen centre.
    void ShowPage();
    /// Counts a frame; true once the last page was tapped away.
    bool CountFrame();

    int miStoryPage = 0;
    int miFramesSincePage = 0;
    bool mbStoryDone = false;
    std::string mSuffix;

private:
    std::string mStem;
    int miFirstPage;
    int miLastPage;
    eng::Sprite* mpPicture = nullptr;
    eng::Texture2D* mpTexture = nullptr;
};

} // namespace Verdania
