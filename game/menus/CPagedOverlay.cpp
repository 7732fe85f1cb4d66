// A picture sequence turned by taps.
#include "game/menus/CPagedOverlay.h"

#include "engine/scene/Sprite.h"
#include "game/services/CMenuParts.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

namespace Verdania {

namespace {

// Turns pictures by taps, with the page number and a frame count as shared state. The owner must
// step CountFrame() each frame: it reports the end, and without it onTouchBegan() would ignore the
// taps.
constexpr int kTurnSound = 6;

} // namespace

CPagedOverlay::CPagedOverlay(std::string stem, int firstPage, int lastPage)
    : mStem(std::move(stem)), miFirstPage(firstPage), miLastPage(lastPage) {}

bool CPagedOverlay::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    CMenuParts::ListenTouches(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
    mbStoryDone = false;
    miStoryPage = miFirstPage;
    miFramesSincePage = 0;
    return true;
}

std::string CPagedOverlay::PictureFile() const {
    // The suffix is used twice: "_en" with stem "help0" and page 1 gives
    // "image/Language_en/help01_en.png".
    return "image/Language" + mSuffix + "/" + mStem + std::to_string(miStoryPage) + mSuffix + ".png";
}

void CPagedOverlay::ShowPage() {
    mpTexture = CMenuParts::LoadTexture(PictureFile());
    const eng::Rect screen(0, 0, 960, 544);
    if (mpPicture == nullptr) {
        mpPicture = CMenuParts::PictureSprite(mpTexture, screen);
        const CUtil* util = getMyUtil();
        mpPicture->setPosition(util->mfCenterX, util->mfCenterY);
        addChild(mpPicture);
    } else {
        CMenuParts::ShowPicture(mpPicture, mpTexture, screen);
    }
}

bool CPagedOverlay::CountFrame() {
    ++miFramesSincePage;
    return mbStoryDone;
}

bool CPagedOverlay::onTouchBegan(eng::Touch*, eng::Event*) {
    // Four counted frames are too few and five are enough. The count starts at 0 in init(), so the
    // first picture is held as well.
    if (mbStoryDone || miFramesSincePage <= kTurnFrames) {
        return true;
    }
    if (miStoryPage < miLastPage) {
        // The number must rise before ShowPage(), which builds the file name from it.
        ++miStoryPage;
        ShowPage();
    } else {
        mbStoryDone = true;
        miStoryPage = 0;
    }
    Korvel_SoundManager::PlaySound(kTurnSound);
    miFramesSincePage = 0;
    return true;
}

} // namespace Verdania
