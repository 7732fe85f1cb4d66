// Showing the player that progress was not saved, whichever screen is up when it happens.
#include "game/app/CSaveNotice.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Label.h"
#include "game/data/CSaveData.h"
#include "game/data/UIStringTable.h"
#include "game/play/CHUD.h"

namespace Verdania {

namespace {
// Turns a reported save failure into a text label over a coloured plate, both children of this
// layer. The frame update drives it: a new failure goes to Show, otherwise the remaining time runs
// down until Hide. Show begins with Hide, so at most one label and plate are up at a time.
constexpr int kSaveErrorText = 179;
constexpr float kTextSize = 20.0f;
constexpr float kPadding = 10.0f;
constexpr float kTopGap = 12.0f;
const eng::Color4B kPlateColour(40, 20, 20, 200);
const eng::Color4B kTextColour(255, 236, 220, 255);
} // namespace

CSaveNotice* CSaveNotice::create() {
    return eng::create<CSaveNotice>(&CSaveNotice::init);
}

bool CSaveNotice::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void CSaveNotice::update(float dt) {
    const std::string failed = CSaveData::TakeFailedSave();
    if (!failed.empty()) {
        Show(failed);
        // Leaving here keeps this frame's dt from being taken off the fresh showing time.
        return;
    }
    if (mfShowLeft > 0.0f) {
        mfShowLeft -= dt;
        if (mfShowLeft <= 0.0f) {
            Hide();
        }
    }
}

void CSaveNotice::Show(const std::string& files) {
    // Must come before the text and time are set, because Hide clears both.
    Hide();
    mShownText = UIStringTable::Get(kSaveErrorText) + " " + files;
    mfShowLeft = kShowSeconds;
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    mpLabel = eng::Label::createWithTTF(mShownText, CHUD::FontFor(UIStringTable::Get_UILanguage()), kTextSize,
                                        eng::Size::ZERO, eng::TextHAlignment::Center);
    if (mpLabel == nullptr) {
        return;
    }
    mpLabel->setTextColor(kTextColour);
    mpLabel->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    const eng::Vec2 top(origin.x + visible.width / 2.0f, origin.y + visible.height - kTopGap - kPadding);
    mpLabel->setPosition(top);
    const eng::Size text = mpLabel->getContentSize();
    mpPlate =
        eng::LayerColor::create(kPlateColour, text.width + 2.0f * kPadding, text.height + 2.0f * kPadding);
    if (mpPlate != nullptr) {
        // With the visible top at 544, centre x 480 and a 300 x 24 text, top is (480, 522) and the
        // 320 x 44 plate sits at (320, 488), its upper edge 12 below the top.
        mpPlate->setPosition(top.x - text.width / 2.0f - kPadding, top.y - text.height - kPadding);
        addChild(mpPlate, 0);
    }
    addChild(mpLabel, 1);
}

void CSaveNotice::Hide() {
    if (mpLabel != nullptr) {
        mpLabel->removeFromParent();
        // Nulling the pointers lets Hide run again when nothing is showing.
        mpLabel = nullptr;
    }
    if (mpPlate != nullptr) {
        mpPlate->removeFromParent();
        mpPlate = nullptr;
    }
    mShownText.clear();
    mfShowLeft = 0.0f;
}

} // namespace Verdania
