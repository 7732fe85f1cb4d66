// The stage select.
#include "game/menus/CChallengeScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/data/CSaveData.h"
#include "game/data/UIStringTable.h"
#include "game/menus/CChallengeScroll.h"
#include "game/menus/CEndingOverlay.h"
#include "game/menus/COpeningOverlay.h"
#include "game/services/CMenuParts.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

namespace Verdania {

namespace {

// Runs the stage select from building it to handing over the player's choice. Prepare() must
// follow create() before update() does any work. Taps on the menu and on the list both write one
// text number into the shared CUtil; update() reads it to fill the description and to notice that
// a stage took the highlight from the menu. A confirmed choice goes through LeaveSoon(), which
// records the next step at once and raises the done flag later. The two stories play as overlays
// on top and hand control back through EndStory().
constexpr const char* kBoardPicture = "image/Combined1/gamemenu.png";
constexpr const char* kButtonPicture = "image/Combined1/gamemenu2.png";
constexpr const char* kPanelPicture = "image/Combined1/gamemenu3.png";
const eng::Color3B kDark(120, 120, 120);
constexpr int kSelectSound = 23;
constexpr int kHintText = 180;
// Button texts run from 66 to 73 (tags 0 to 7) and stage texts from 74 to 123 (stages 1 to 50), so
// the number alone tells update() which side is highlighted.
constexpr int kMenuTextBase = 66;
constexpr int kStageTextBase = 73;
constexpr float kLeaveDelay = 0.5f;
constexpr float kGroupSeconds = 0.2f;
constexpr int kFaderZ = 255;
// Higher than the fader, so a story is drawn over it.
constexpr int kStoryZ = 300;

struct ButtonLayout {
    eng::Rect picture;
    float gapAbove; // distance below the button above it; the first button's y
    bool flushLeft; // narrower buttons move left so all line up in a 148-wide column
};
// Indexed by tag, so the order must match MenuTag: entry 5 is the ending.
const ButtonLayout kButtons[CChallengeScene::kButtonCount] = {
    {{0, 0, 76, 34}, 160.0f, true},    {{0, 48, 125, 37}, 45.0f, true},   {{0, 96, 146, 37}, 45.0f, false},
    {{0, 144, 148, 37}, 45.0f, false}, {{0, 192, 148, 37}, 45.0f, false}, {{0, 240, 97, 36}, 45.0f, true},
    {{0, 288, 71, 38}, 45.0f, true},   {{0, 336, 60, 33}, 45.0f, true},
};
// The stage each campaign or free-mode button plays.
int StageOfButton(int tag) {
    // The other tags have no stage. Change_Select() asks only for these four, so the 0 is not
    // taken for a stage to play.
    switch (tag) {
    case CChallengeScene::kCampaign1Tag:
        return 53;
    case CChallengeScene::kCampaign2Tag:
        return 54;
    case CChallengeScene::kCampaign3Tag:
        return 55;
    case CChallengeScene::kFreeModeTag:
        return 57;
    default:
        return 0;
    }
}

} // namespace

CChallengeScene* CChallengeScene::create() {
    return CreateScreen<CChallengeScene>();
}

bool CChallengeScene::init() {
    if (!Korvel_Scene::init()) {
        return false;
    }
    mbLeave = false;
    mbOpeningShown = false;
    mbEndingShown = false;
    miNextStep = 0;
    Korvel_SoundManager::BlockSoundFlag = false;
    CMenuParts::ListenTouches(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });
    // Updates may arrive before Prepare() has built the list; the null test on mpScroll in
    // update() covers that gap.
    scheduleUpdate();
    return true;
}

void CChallengeScene::StartMusic() {
    CMenuParts::KeepMenuMusic();
}

void CChallengeScene::Prepare() {
    Korvel_SoundManager::BlockSoundFlag = false;
    StartMusic();
    CUtil* util = getMyUtil();
    const eng::Size visible = util->mVisibleSize;

    eng::Texture2D* board = CMenuParts::LoadTexture(kBoardPicture);
    mpBackground = CMenuParts::PictureSprite(board, eng::Rect(0, 0, 800, 600));
    mpBackground->setPosition(util->mfCenterX, util->mfCenterY);
    mpBackground->setScale(1.2f, 0.91f);
    addChild(mpBackground);
    // The box includes the scale, so its height is 600 * 0.91 = 546, and the panel and title are
    // placed from the picture as it is seen.
    const eng::Rect boardBox = mpBackground->getBoundingBox();
    const eng::Vec2 boardAt = mpBackground->getPosition();

    mpScroll = CChallengeScroll::create();
    mpScroll->setAnchorPoint(eng::Vec2(0, 0));
    // Centres an 800 by 600 area on the visible one: on a 960 by 640 view the list starts at (80,
    // 20).
    mpScroll->setPosition(visible.width / 2.0f - 400.0f, visible.height / 2.0f - 300.0f);
    eng::logInfo("challengescrollX=%f", mpScroll->getPositionX());
    eng::logInfo("challengescrollY=%f", mpScroll->getPositionY());
    addChild(mpScroll);
    // create() gives an empty list. Its buttons and pages exist only after this call, and the
    // group calls made on the list need them.
    mpScroll->ScrollInit();

    eng::Sprite* panel =
        CMenuParts::PictureSprite(CMenuParts::LoadTexture(kPanelPicture), eng::Rect(0, 0, 660, 120));
    panel->setScaleY(0.9f);
    eng::MenuItemSprite* panelItem = eng::MenuItemSprite::create(panel, nullptr, nullptr);
    eng::Menu* panelMenu = eng::Menu::createWithArray({panelItem});
    mpPanel = panel;
    const eng::Size panelSize = panel->getContentSize();
    // The content size leaves out the panel's own scale, hence the 0.9 here. With a board 546
    // high, the panel's centre lies 273 - 108 = 165 below the board's.
    panelMenu->setPosition(boardAt.x, boardAt.y - boardBox.size.height / 2.0f + panelSize.height * 0.9f);
    addChild(panelMenu);

    const int language = UIStringTable::Get_UILanguage();
    mfTextSize = language == 1 ? 14.0f : 13.0f;
    // 180 lies outside 74 to 123, so the first update() cannot take an older number in CUtil for a
    // highlighted stage and grey the menu.
    util->SetTargetSelectNumber(kHintText);
    mpDescription = eng::Label::createWithTTF(
        UIStringTable::Get(kHintText), language == 0 ? "fonts/TT_Humming-B.ttf" : "fonts/TT_SPSeurat-B.ttf",
        mfTextSize);
    mpDescription->setTextColor(eng::Color4B(0, 0, 0, 255));
    mpDescription->setAlignment(eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    // With the top left corner as anchor, longer text grows right and down from a fixed point in
    // the panel.
    mpDescription->setAnchorPoint(eng::Vec2(0, 1));
    mpDescription->setLineHeight(mpDescription->getLineHeight() + 2.0f);
    const eng::Vec2 panelAt = panelMenu->getPosition();
    // In language 1 the text starts 60 - 28 + 1 = 33 above the panel's centre and 16 in from its
    // left edge.
    mpDescription->setPosition(panelAt.x - panelSize.width / 2.0f + 16.0f,
                               panelAt.y + panelSize.height / 2.0f - 2.0f * mfTextSize + 1.0f);
    addChild(mpDescription);

    eng::Sprite* title = CMenuParts::PictureSprite(board, eng::Rect(862, 0, 142, 35));
    title->setPosition(boardAt.x - panelSize.width / 2.0f,
                       boardAt.y + boardBox.size.height / 2.5f - title->getContentSize().height + 10.0f);
    title->setScale(1.2f);
    addChild(title);

    MenuButtons();

    // Starts opaque and fades to clear. It stays in the scene afterwards because LeaveSoon() uses
    // it as its timer.
    mpFader = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255));
    addChild(mpFader, kFaderZ);
    mpFader->runAction(eng::FadeOut::create(0.5f));

    miStageNumber = 0;
    miSelectedButton = kNoButton;
}

void CChallengeScene::MenuButtons() {
    miUnlockedCampaign = CSaveData::GetUnLockedChanpaignStages();
    const int unlockedStages = CSaveData::GetUnLockedStages();
    eng::Texture2D* pictures = CMenuParts::LoadTexture(kButtonPicture);
    mpMenu = eng::Menu::create();
    float y = 0.0f;
    for (int tag = 0; tag < kButtonCount; ++tag) {
        const ButtonLayout& layout = kButtons[tag];
        mapButtonPictures[tag] = CMenuParts::PictureSprite(pictures, layout.picture);
        eng::MenuItemSprite* button = eng::MenuItemSprite::create(
            mapButtonPictures[tag], nullptr, [this](eng::Ref* item) { Select_Menu(item); });
        button->setTag(tag);
        button->setScale(mfButtonScale);
        // y carries over from button to button: 160, 115, 70 and so on, down to -155 for tag 7.
        y = tag == 0 ? layout.gapAbove : y - layout.gapAbove;
        // For the first button, 76 wide, the shift is -(148 - 76) / 2 = -36.
        const float x = layout.flushLeft ? -(148.0f - layout.picture.size.width) / 2.0f : 0.0f;
        button->setPosition(x, y);
        mpMenu->addItem(button);
        mapButtons[tag] = button;
    }
    // Campaign 2 opens once campaign 1 is cleared, campaign 3 after campaign 2, and the ending once
    // campaign 3 and the fiftieth stage are both cleared.
    const struct {
        int tag;
        bool locked;
        eng::Rect lock;
    } locks[] = {
        {kCampaign2Tag, miUnlockedCampaign <= 53, {155, 0, 170, 48}},
        {kCampaign3Tag, miUnlockedCampaign <= 54, {155, 49, 170, 48}},
        {kEndingTag, miUnlockedCampaign < 56 || unlockedStages <= 50, {155, 0, 170, 48}},
    };
    // A campaign value of 54 opens campaign 2 only, 55 opens campaign 3 as well, and 56 opens the
    // ending too, provided the stage count has reached 51.
    for (const auto& l : locks) {
        if (!l.locked) {
            continue;
        }
        eng::MenuItemSprite* button = mapButtons[l.tag];
        eng::Sprite* lock = CMenuParts::PictureSprite(pictures, l.lock);
        const eng::Size size = button->getContentSize();
        lock->setPosition(size.width / 2.0f, size.height / 2.0f);
        // The lock is stretched to 10 more than the picture's width: for the ending button, 97
        // wide, 107 / 170 or about 0.63. As a child of the button it also follows the button's
        // scale.
        lock->setScaleX((kButtons[l.tag].picture.size.width + 10.0f) / l.lock.size.width);
        button->addChild(lock);
        // Select_Menu() has no lock test of its own, so the disabled item is what keeps a locked
        // choice from being taken.
        button->setEnabled(false);
    }
    const CUtil* util = getMyUtil();
    // The column reaches from under the board's top frame down to just above the description panel,
    // so BACK keeps clear of the panel's edge.
    mpMenu->setPosition(util->mfCenterX + 290.0f, util->mfCenterY + 70.0f);
    addChild(mpMenu);
}

// The stored tag tells a first tap from a second. For free mode, the first tap stores 6 and shows
// text 72; the second finds 6 already there and goes on to stage 57.
void CChallengeScene::Select_Menu(eng::Ref* ref) {
    auto* item = dynamic_cast<eng::MenuItemSprite*>(ref);
    // A stage confirmed in the list closes the menu as well, so two choices cannot compete during
    // the leaving delay.
    if (item == nullptr || mbLeave || mpScroll->StepEnd()) {
        return;
    }
    const int tag = item->getTag();
    Korvel_SoundManager::PlaySound(kSelectSound);
    if (tag == miSelectedButton) {
        // The stop has to come first: a running pulse would work against the new scale, and a
        // later stop would cut off the action that All_Free_Scale() starts.
        All_Stop_Action();
        Change_Select();
        All_Free_Scale();
        All_Free_Draw();
        mpScroll->All_Stop_Action();
        mpScroll->All_Draw_Free();
        mpScroll->All_Scale_Free();
        return;
    }
    // Also puts the hint number into CUtil, so it must run before the button's own text is set
    // below.
    mpScroll->resetStageNumberFlag();
    miSelectedButton = tag;
    Menu_Selecting(item);
    getMyUtil()->SetTargetSelectNumber(tag + kMenuTextBase);
}

void CChallengeScene::Menu_Selecting(eng::MenuItemSprite* item) {
    mpScroll->DarkenAll();
    // Ends the pulse of the button highlighted before, which would otherwise go on beside the new
    // one.
    All_Stop_Action();
    // The first two steps grey the tapped button too and send it back to 1.2. The 0.2 s wait lets
    // that finish before the button turns white and pulses between 1.4 and 1.2.
    item->runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { All_Dark_Draw(); }),
        eng::CallFunc::create([this] { All_Free_Scale(); }), eng::DelayTime::create(kGroupSeconds),
        eng::CallFunc::create([item] { item->setColor(eng::Color3B::WHITE); }),
        eng::ScaleTo::create(kGroupSeconds, 1.4f),
        eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(kGroupSeconds, 1.2f),
                                                         eng::ScaleTo::create(kGroupSeconds, 1.4f)))));
}

void CChallengeScene::LeaveSoon(int nextStep) {
    // getStep() gives the answer at once, but StepChallenge() stays false for another 0.5 s. The
    // timer sits on the fader, which All_Stop_Action() does not touch.
    miNextStep = nextStep;
    mpFader->runAction(eng::Sequence::create(eng::DelayTime::create(kLeaveDelay),
                                             eng::CallFunc::create([this] { setMissionExitOn(); })));
}

void CChallengeScene::Change_Select() {
    mpScroll->forbitButtonDown();
    // Kept in a local because the member is cleared before the switch. With kNoButton stored and
    // no stage flagged, a tap elsewhere returns early in onTouchEnded() and leaves the chosen
    // miStageNumber alone.
    const int selected = miSelectedButton;
    // The menu and the pages stay off until the screen closes, or until EndStory() turns them on
    // again.
    mpMenu->setEnabled(false);
    miSelectedButton = kNoButton;
    switch (selected) {
    case kBookTag:
        LeaveSoon(10);
        break;
    case kBackTag:
        LeaveSoon(5);
        break;
    case kCampaign1Tag:
    case kCampaign2Tag:
    case kCampaign3Tag:
    case kFreeModeTag:
        miStageNumber = StageOfButton(selected);
        LeaveSoon(9);
        break;
    case kOpeningTag:
        mpOpening = COpeningOverlay::create();
        if (mpOpening) {
            addChild(mpOpening, kStoryZ);
            mpOpening->Prepare();
            mbOpeningShown = true;
        }
        All_Free_Draw();
        break;
    case kEndingTag:
        mpEnding = CEndingOverlay::create();
        if (mpEnding) {
            addChild(mpEnding, kStoryZ);
            mpEnding->Prepare();
            mbEndingShown = true;
        }
        All_Free_Draw();
        break;
    default:
        break;
    }
    // A story that could not be built must not leave the screen without a working menu.
    if ((selected == kOpeningTag && !mbOpeningShown) || (selected == kEndingTag && !mbEndingShown)) {
        EndStory();
    }
}

// Serves both stories and also the case where one could not be created, so either pointer may be
// null. It puts the screen back to nothing highlighted, the hint text, stage 0, and menu and pages
// enabled.
void CChallengeScene::EndStory() {
    if (mpOpening) {
        mpOpening->removeFromParent();
        // Cleared together with the removal, so update() cannot reach an overlay that has left the
        // scene.
        mpOpening = nullptr;
    }
    if (mpEnding) {
        mpEnding->removeFromParent();
        mpEnding = nullptr;
    }
    mbOpeningShown = false;
    mbEndingShown = false;
    mpMenu->setEnabled(true);
    mpScroll->leaveButtonDown();
    mpScroll->resetStageNumberFlag();
    miStageNumber = 0;
    miSelectedButton = kNoButton;
}

void CChallengeScene::update(float dt) {
    if (mpScroll == nullptr) {
        return;
    }
    // The list schedules no update of its own; its check for flicks runs from this call.
    mpScroll->update(dt);
    if ((mbOpeningShown && mpOpening && mpOpening->StepOpen()) ||
        (mbEndingShown && mpEnding && mpEnding->StepEnd())) {
        EndStory();
        return;
    }
    CUtil* util = getMyUtil();
    // LeaveSoon(9) makes this test false from the next frame on, so the timer starts once. A
    // campaign or free mode choice has already set 9, which protects its stage number from being
    // overwritten.
    if (mpScroll->StepEnd() && miNextStep != 9) {
        mpMenu->setEnabled(false);
        miStageNumber = mpScroll->getStageNumber();
        util->SetTargetSelectNumber(miStageNumber + kStageTextBase);
        LeaveSoon(9);
    }
    const int text = util->GetTargetSelectNumber();
    // Stage 12, for example, gives 85, so the menu turns grey and its pulse stops. Storing
    // kStageHighlighted makes this happen once per highlight and not on each frame.
    if (text >= 74 && text <= 123 && miSelectedButton != kStageHighlighted) {
        All_Stop_Action();
        All_Dark_Draw();
        CMenuParts::ScaleButtons(mapButtons, mfButtonScale);
        miSelectedButton = kStageHighlighted;
    }
    // Laying the text out again only when it changes keeps the frame cheap.
    const std::string description = UIStringTable::Get(text);
    if (description != mpDescription->getString()) {
        mpDescription->setString(description);
    }
}

bool CChallengeScene::onTouchBegan(eng::Touch*, eng::Event*) {
    return true;
}

void CChallengeScene::onTouchEnded(eng::Touch*, eng::Event*) {
    // A confirmed stage must keep its number through the leaving delay; the reset at the end would
    // set it to 0.
    if (mbLeave || mpScroll == nullptr || mpScroll->StepEnd()) {
        return;
    }
    const int flag = mpScroll->getStageNumberFlag();
    // The flag is 0 or -1 while no stage is highlighted.
    const bool stageHighlighted = flag >= 1 && flag <= 50;
    if (!stageHighlighted && miSelectedButton == kNoButton) {
        return;
    }
    // After the return above, the one silent case left is kStageHighlighted with no stage flagged.
    if (stageHighlighted || (miSelectedButton != kNoButton && miSelectedButton != kStageHighlighted)) {
        Korvel_SoundManager::PlaySound_Pitch(kSelectSound);
    }
    ResetButtons();
    mpScroll->resetStageNumberFlag();
    miStageNumber = 0;
    miSelectedButton = kNoButton;
}

// Sets the scales at once, where a second tap in Select_Menu() eases them back over 0.2 s. Each
// group is stopped before it is changed, so no running sequence can alter the colour or scale
// again.
void CChallengeScene::ResetButtons() {
    All_Stop_Action();
    All_Free_Draw();
    CMenuParts::ScaleButtons(mapButtons, mfButtonScale);
    mpScroll->All_Stop_Action();
    mpScroll->All_Draw_Free();
    mpScroll->RestScale();
}

// Greys the highlighted button along with the rest; Menu_Selecting() whitens its own again
// afterwards.
void CChallengeScene::All_Dark_Draw() {
    CMenuParts::TintButtons(mapButtons, kDark);
}

void CChallengeScene::All_Free_Draw() {
    CMenuParts::TintButtons(mapButtons, eng::Color3B::WHITE);
}

void CChallengeScene::All_Free_Scale() {
    CMenuParts::ScaleButtons(mapButtons, mfButtonScale, kGroupSeconds);
}

void CChallengeScene::All_Stop_Action() {
    CMenuParts::StopButtons(mapButtons);
}

} // namespace Verdania
