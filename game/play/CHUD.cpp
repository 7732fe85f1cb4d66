// The heads-up display: bar, clock, forest power, dialogs, banners.
#include "game/play/CHUD.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/data/CSaveData.h"
#include "game/data/UIStringTable.h"
#include "game/play/CHUDTutorial.h"
#include "game/services/CMenuParts.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

#include <algorithm>

namespace Verdania {

namespace {

const eng::Rect kBarRect(0, 0, 800, 61);
const eng::Rect kMissionRect(64, 63, 94, 27);
const eng::Rect kChartRect(160, 63, 71, 24);
const eng::Rect kGiveUpRect(240, 63, 90, 30);
const eng::Rect kBookRect(420, 63, 58, 25);
const eng::Rect kClockLabelRect(0, 62, 61, 26);
const eng::Rect kSeparatorRect(328, 96, 32, 32);
const eng::Rect kMoriPowIconRect(128, 128, 34, 34);
const eng::Rect kYesRect(0, 128, 38, 26);
const eng::Rect kNoRect(61, 128, 29, 25);
const eng::Rect kWarningRectA(0, 192, 240, 61);
const eng::Rect kWarningRectB(256, 192, 240, 61);
const eng::Rect kClearRect(0, 256, 263, 57);
const eng::Rect kFailRect(288, 256, 198, 49);
const eng::Rect kChartPictureRect(0, 0, 960, 544);

// The digits 0 to 9 sit side by side in cells 32 wide, starting at x 8 on row 96: digit 3 is cut
// from x 104, and digit 9 ends at x 328, where the clock separator's cell begins. The argument
// must be a single digit from 0 to 9.
eng::Rect DigitRect(int d) {
    return eng::Rect(8.0f + 32.0f * static_cast<float>(d), 96.0f, 32.0f, 32.0f);
}

constexpr float kDesignWidth = 960.0f;
// Clock units are counted in frames at 60 a second: 60 * 60 * 60 = 216000 frames to the hour and
// 3600 to the minute.
constexpr int kFramesPerHour = 216000;
constexpr int kFramesPerMinute = 3600;
constexpr int kFramesPerSecond = 60;
constexpr int kClockCap = 99;
// Dialog pictures, dialog texts and the result banners are added at this z; the bar, clock and
// dimming layer are added without one.
constexpr int kDialogZ = 10;
constexpr uint8_t kDimOpacity = 200;
constexpr uint8_t kBookDimOpacity = 255;
constexpr float kWarningSpeed = 12.0f * 60.0f; // points per second
constexpr int kAdviceText = 183;

constexpr int kButtonSound = 6;
constexpr int kWarningSound = 1;
constexpr int kClearSound = 29;
constexpr int kFailSound = 30;

} // namespace

CHUD* CHUD::create() {
    return eng::create<CHUD>(&CHUD::init);
}

// Gives back the two references this class holds: the listener retained in init and the texture
// retained in Prepare. The listener's callback captures this, so it has to leave the dispatcher
// before the object is gone. Either pointer may still be null if its step never ran or failed.
CHUD::~CHUD() {
    if (mpTouchListener != nullptr) {
        eng::EventDispatcher::getInstance().removeEventListener(mpTouchListener);
        mpTouchListener->release();
    }
    if (mpSystemTexture != nullptr) {
        mpSystemTexture->release();
    }
}

bool CHUD::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    mbExit = mbExitToBook = false;
    mbWarningActive = mbResultShown = false;
    mbBusy = mbGiveUpPressed = false;
    mbMissionOpen = mbChartOpen = mbAdviceOpen = false;
    miWarningFrames = 0;
    mpTouchListener = CMenuParts::ListenTouches(
        this, [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); });
    mpTouchListener->retain();
    // The listener starts disabled because onTouchBegan returns true for each touch it gets, even
    // with no dialog open. The dialogs switch it on when they open.
    SetTouch(false);
    return true;
}

// Cuts from mpSystemTexture, so Prepare has to load that texture before it asks for its first
// picture.
eng::Sprite* CHUD::Picture(const eng::Rect& rect) const {
    return CMenuParts::PictureSprite(mpSystemTexture, rect);
}

std::string CHUD::FontFor(int language) {
    return language == 0 ? "fonts/TT_Humming-B.ttf" : "fonts/TT_SPSeurat-B.ttf";
}

std::string CHUD::ChartPicture(int language) {
    const std::string s = CMenuParts::LanguageSuffix(language);
    return "image/Language" + s + "/chart" + s + ".png";
}

// Builds the children in dependency order: the texture before any picture, the bar before the
// buttons, clock and forest power that are placed from its position and scale. Expects the stage
// select to have left its description id in CUtil beforehand.
void CHUD::Prepare(int stage) {
    CUtil* util = getMyUtil();
    // The stage select leaves the stage's description id (stage + 73) behind; the mission dialog
    // shows the goal text 50 rows further on. The campaign and free mode have their own rows.
    int textId = util->GetTargetSelectNumber() + 50;
    switch (stage) {
    case 53:
        textId = 174;
        break;
    case 54:
        textId = 175;
        break;
    case 55:
        textId = 176;
        break;
    case 57:
        textId = 177;
        break;
    default:
        break;
    }
    // The id is stored back where it was read, and mission_open takes it from there each time. For
    // stage 5 the select leaves 78 and the dialog shows row 128. A second Prepare without a new
    // stage select would add 50 again.
    util->SetTargetSelectNumber(textId);
    miStageNum = stage;

    mpTutorial = CHUDTutorial::create();
    if (mpTutorial != nullptr) {
        addChild(mpTutorial);
        // Only stages 1 to 3 clear this flag here; onTouchBegan reads it after the mission dialog
        // closes to decide whether the first advice follows.
        if (stage >= 1 && stage <= 3) {
            mpTutorial->mbAdviceGiven = false;
        }
    }

    mFontName = FontFor(UIStringTable::Get_UILanguage());
    mpSystemTexture = CMenuParts::LoadTexture(kSystemTexture);
    if (mpSystemTexture != nullptr) {
        // Held for the HUD's whole life, since giveup_open and mission_open cut new pictures from
        // it long after Prepare has returned.
        mpSystemTexture->retain();
    }
    const float cx = util->mfCenterX;
    const float cy = util->mfCenterY;

    mWarningRectA = kWarningRectA;
    mWarningRectB = kWarningRectB;
    mpWarning = Picture(mWarningRectA);
    mpWarning->setVisible(false);
    addChild(mpWarning);
    mbWarningActive = false;
    miWarningFrames = 0;

    // Starts fully transparent; DimTo and the sequence in onTouchBegan only change its opacity.
    mpDimLayer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0));
    addChild(mpDimLayer);

    mpBar = Picture(kBarRect);
    const float barHeight = kBarRect.size.height;
    // The 800 wide bar picture is stretched to the 960 design width, a scale of 1.2. InitTimer and
    // InitMoriPower read this scale back to find the bar's visible edges.
    mpBar->setScale(kDesignWidth / kBarRect.size.width);
    mpBar->setPosition(cx, cy - 225.0f - barHeight / 3.0f);
    addChild(mpBar);

    auto press = [this](eng::Ref* item) { CallBackMI(item); };
    // The array order is the order of the buttons along the bar, so the book stands before give-up
    // although its tag is lower by one. CallBackMI tells the buttons apart by tag alone, so they
    // can be reordered freely.
    const std::pair<int, eng::Rect> buttons[] = {{kMissionTag, kMissionRect},
                                                 {kChartTag, kChartRect},
                                                 {kBookTag, kBookRect},
                                                 {kGiveUpTag, kGiveUpRect}};
    std::vector<eng::MenuItemSprite*> items;
    // A taller touch area than the picture, the picture lifted a little inside it.
    const float lift = kMissionRect.size.height / 4.0f;
    for (const auto& [tag, rect] : buttons) {
        eng::MenuItemSprite* item = CMenuParts::PictureButton(mpSystemTexture, rect, press);
        item->setTag(tag);
        const eng::Size size = item->getContentSize();
        item->setContentSize(eng::Size(size.width, size.height * 2.0f));
        item->getNormalImage()->setPositionY(lift);
        item->getSelectedImage()->setPositionY(lift);
        items.push_back(item);
    }
    mpButtonMenu = eng::Menu::createWithArray(items);
    mpButtonMenu->setPosition(cx, mpBar->getPositionY());
    mpButtonMenu->alignItemsHorizontallyWithPadding(0.04f * util->mVisibleSize.width);
    addChild(mpButtonMenu);

    // Both read mpBar's position and scale, so they must come after the bar has been placed.
    InitTimer();
    InitMoriPower();

    // The banners wait hidden at scale 0, and ShowResult grows them to 1 in place.
    for (eng::Sprite** banner : {&mpFailBanner, &mpClearBanner}) {
        *banner = Picture(banner == &mpFailBanner ? kFailRect : kClearRect);
        (*banner)->setPosition(cx, cy + barHeight / 2.0f);
        (*banner)->setScale(0.0f);
        (*banner)->setVisible(false);
        addChild(*banner, kDialogZ);
    }
}

// Lays the clock out from the bar's left edge. With the bar 960 wide on screen the label's centre
// is 436.8 left of the screen centre (480 - 19.2 - 24). Digits and separators then share one grid
// of 16 points (2% of the unscaled 800), with steps 1 to 8 reading as HH:MM:SS.
void CHUD::InitTimer() {
    const CUtil* util = getMyUtil();
    const float barWidth = kBarRect.size.width;
    const float shownWidth = barWidth * mpBar->getScaleX();
    const float barY = mpBar->getPositionY();
    const float a = util->mfCenterX - shownWidth / 2.0f + shownWidth * 0.02f + 24.0f;
    mpClockLabel = Picture(kClockLabelRect);
    mpClockLabel->setPosition(a, barY);
    addChild(mpClockLabel);

    const float m = a + kClockLabelRect.size.width / 2.0f + 5.0f;
    const float g = barWidth * 0.02f;
    const float digitSteps[6] = {1, 2, 4, 5, 7, 8};
    for (int i = 0; i < 6; ++i) {
        mapClockDigits[i] = Picture(DigitRect(0));
        mapClockDigits[i]->setPosition(m + g * digitSteps[i], barY - 5.0f);
        addChild(mapClockDigits[i]);
    }
    const float separatorSteps[2] = {3, 6};
    for (int i = 0; i < 2; ++i) {
        mapClockSeparators[i] = Picture(kSeparatorRect);
        mapClockSeparators[i]->setPosition(m + g * separatorSteps[i], barY - 5.0f);
        addChild(mapClockSeparators[i]);
    }
    getMyUtil()->setTimer(0);
}

// Splits a frame count into three two-digit parts. 225000 frames give 1 hour with 9000 left, then
// 2 minutes and 30 seconds, shown as 01 02 30. A negative count shows as zero, and a call before
// InitTimer does nothing.
void CHUD::UpdateTimer(int64_t frames) {
    if (mapClockDigits[0] == nullptr) {
        return;
    }
    frames = std::max<int64_t>(frames, 0);
    const int rest = static_cast<int>(frames % kFramesPerHour);
    // The cap is applied in 64 bits before the cast, so a huge count cannot overflow the int. Only
    // the hours can reach it: past 99 hours they stand still while minutes and seconds keep
    // running.
    const int parts[3] = {static_cast<int>(std::min<int64_t>(frames / kFramesPerHour, kClockCap)),
                          std::min(rest / kFramesPerMinute, kClockCap),
                          std::min(rest % kFramesPerMinute / kFramesPerSecond, kClockCap)};
    for (int i = 0; i < 3; ++i) {
        CMenuParts::ShowPicture(mapClockDigits[2 * i], nullptr, DigitRect(parts[i] / 10));
        CMenuParts::ShowPicture(mapClockDigits[2 * i + 1], nullptr, DigitRect(parts[i] % 10));
    }
}

// Puts the icon at 85% of the bar's visible width and seven digit slots to its right, 12 points
// apart. The slots stay hidden until a number needs them, and the icon's position is provisional,
// as AddMoriPowerDigitQuads moves it next to the first digit used.
void CHUD::InitMoriPower() {
    const float barWidth = kBarRect.size.width;
    const float shownWidth = barWidth * mpBar->getScaleX();
    const float barY = mpBar->getPositionY();
    mpMoriPowIcon = Picture(kMoriPowIconRect);
    const float iconX = mpBar->getPositionX() - shownWidth / 2.0f + shownWidth * 0.85f;
    mpMoriPowIcon->setPosition(iconX, barY);
    addChild(mpMoriPowIcon);
    for (int i = 0; i < kMoriPowDigits; ++i) {
        mapMoriPowDigits[i] = Picture(DigitRect(0));
        mapMoriPowDigits[i]->setPosition(iconX + kMoriPowIconRect.size.width + barWidth * 0.015f * i,
                                         barY - 5.0f);
        mapMoriPowDigits[i]->setVisible(false);
        addChild(mapMoriPowDigits[i]);
    }
    miShownMoriPow = -1;
    AddMoriPowerDigitQuads(CSaveData::GetMoriPow());
}

// Compares with the value last drawn, so the digits are rebuilt only when the number has changed.
void CHUD::UpdateMoriPower() {
    const int v = CSaveData::GetMoriPow();
    if (v != miShownMoriPow) {
        AddMoriPowerDigitQuads(v);
    }
}

// Writes the number right-aligned, so its last digit always sits in slot 6. For 1234, n is 4 and
// the loop fills slots 6, 5, 4 and 3 with 4, 3, 2 and 1; the icon then moves to the left of slot
// 3. Zero still shows one digit, because n starts at 1. The icon must exist first.
void CHUD::AddMoriPowerDigitQuads(int v) {
    if (mpMoriPowIcon == nullptr) {
        return;
    }
    v = std::clamp(v, 0, CSaveData::kMaxMoriPow);
    miShownMoriPow = v;
    int n = 1;
    for (int rest = v / 10; rest > 0 && n < kMoriPowDigits; rest /= 10) {
        ++n;
    }
    int place = 1;
    for (int k = kMoriPowDigits - 1; k >= kMoriPowDigits - n; --k) {
        CMenuParts::ShowPicture(mapMoriPowDigits[k], nullptr, DigitRect(v / place % 10));
        mapMoriPowDigits[k]->setVisible(true);
        place *= 10;
    }
    // Digits that a smaller number no longer needs stay as they are: forest power only ever grows.
    const eng::Sprite* first = mapMoriPowDigits[kMoriPowDigits - n];
    mpMoriPowIcon->setPositionX(first->getPositionX() - kMoriPowIconRect.size.width / 2.0f -
                                first->getContentSize().width / 2.0f);
}

// A result is checked before the busy flag, so it is announced even while a dialog is open.
// ShowResult sets mbBusy, which stops the warning and the tutorial from this same frame on, and
// mbResultShown keeps the banner from starting again on later frames.
void CHUD::update(float dt) {
    const int result = getMyUtil()->miMissionResult;
    if (result == -1 && !mbResultShown) {
        ShowResult(mpFailBanner, kFailSound);
    }
    if (result == 1 && !mbResultShown) {
        ShowResult(mpClearBanner, kClearSound);
    }
    if (mbBusy) {
        return;
    }
    UpdateWarning(dt);
    if (mpTutorial != nullptr) {
        mpTutorial->update(dt);
    }
}

void CHUD::ShowResult(eng::Sprite* banner, int sound) {
    Korvel_SoundManager::PlaySound(sound);
    if (banner != nullptr) {
        banner->setVisible(true);
        banner->runAction(eng::ScaleTo::create(0.4f, 1.0f));
    }
    mbResultShown = true;
    // Busy also locks the bar buttons, since CallBackMI ignores presses while it is set.
    mbBusy = true;
    if (mpTutorial != nullptr) {
        mpTutorial->DeleteFukiDashi();
    }
}

void CHUD::CreateWarning() {
    if (mpWarning == nullptr) {
        return;
    }
    const CUtil* util = getMyUtil();
    miWarningFrames = 0;
    mbWarningActive = true;
    CMenuParts::ShowPicture(mpWarning, nullptr, mWarningRectA);
    // The position is the banner's centre, so it starts a full banner width (240) past the right
    // edge, with its left side still 120 points out of view.
    mpWarning->setPosition(util->mVisibleSize.width + mWarningRectA.size.width,
                           util->mfCenterY + kBarRect.size.height / 2.0f);
    mpWarning->setVisible(true);
    Korvel_SoundManager::PlaySound(kWarningSound);
}

void CHUD::UpdateWarning(float dt) {
    if (!mbWarningActive || mpWarning == nullptr) {
        return;
    }
    ++miWarningFrames;
    mpWarning->setPositionX(mpWarning->getPositionX() - dt * kWarningSpeed);
    CMenuParts::ShowPicture(mpWarning, nullptr, miWarningFrames % 20 > 9 ? mWarningRectB : mWarningRectA);
    if (mpWarning->getPositionX() + mWarningRectA.size.width / 2.0f <= 0.0f) {
        mpWarning->setVisible(false);
        mbWarningActive = false;
        // Cleared only when the banner has left the screen completely, not when it is started or
        // restarted.
        Korvel_SoundManager::BlockSoundFlag = false;
    }
}

void CHUD::SetPinchIn(bool pinch) {
    if (mpTutorial != nullptr) {
        mpTutorial->SetPinchFalge(pinch);
    }
}

void CHUD::DimTo(float seconds, uint8_t opacity) {
    if (mpDimLayer != nullptr) {
        // This also drops the sequence onTouchBegan puts on the same layer, along with its
        // callback that opens the first advice. Nothing may dim between that tap and the advice,
        // which is one reason the HUD stays busy meanwhile.
        mpDimLayer->stopAllActions();
        mpDimLayer->runAction(eng::FadeTo::create(seconds, opacity));
    }
}

void CHUD::SetTouch(bool on) {
    if (mpTouchListener != nullptr) {
        mpTouchListener->setEnabled(on);
    }
}

// Stops a growth still running, which would otherwise work against the shrinking. The node stays a
// child until RemoveSelf runs, so callers clear their own pointer at once and must not use the
// node again.
void CHUD::ShrinkAway(eng::Node* node, float seconds) {
    if (node != nullptr) {
        node->stopAllActions();
        node->runAction(
            eng::Sequence::create(eng::ScaleTo::create(seconds, 0.0f), eng::RemoveSelf::create()));
    }
}

// Undoes what opening a dialog set up. A caller that wants the stage to stay paused, as
// onTouchBegan does before the first advice, has to set mbBusy and mbPaused again afterwards.
void CHUD::ResumePlay(float fadeSeconds) {
    mbBusy = false;
    DimTo(fadeSeconds, 0);
    SetTouch(false);
    getMyUtil()->mbPaused = false;
}

// The final scale matters beyond looks: onTouchBegan compares the current scale with a limit just
// below it to tell whether a dialog has opened far enough to be closed.
eng::Sprite* CHUD::GrowIn(eng::Sprite* sprite, const eng::Vec2& at, float seconds, float scale) {
    sprite->setPosition(at);
    sprite->setScale(0.0f);
    sprite->runAction(eng::ScaleTo::create(seconds, scale));
    addChild(sprite, kDialogZ);
    return sprite;
}

eng::Label* CHUD::DialogText(int textId, float size, const eng::Vec2& at) {
    eng::Label* label = eng::Label::createWithTTF(UIStringTable::Get(textId), mFontName, size,
                                                  eng::Size::ZERO, eng::TextHAlignment::Center);
    if (label != nullptr) {
        label->setLineHeight(label->getLineHeight() + 2.0f);
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(at);
        addChild(label, kDialogZ);
    }
    return label;
}

// Takes the pointer by reference so the caller's member becomes null too. Texts vanish at once,
// while the pictures beside them shrink away.
void CHUD::RemoveText(eng::Label*& label) {
    if (label != nullptr) {
        label->removeFromParent();
        label = nullptr;
    }
}

// Needed because book_open leaves the HUD busy and the game paused, as CallBackMI set them;
// nothing else on the book's path lifts them.
void CHUD::TurnBackFromBook() {
    mbExit = false;
    mbExitToBook = false;
    ResumePlay(0.4f);
}

// Opens the same dialog as the mission button but without a button press, so it sets the pause,
// the dimming and the busy flag that CallBackMI would otherwise set.
void CHUD::StartShowMission() {
    getMyUtil()->mbPaused = true;
    DimTo(0.3f, kDimOpacity);
    mbBusy = true;
    mission_open();
}

// Pauses the game and sets busy before anything opens, so a second press during the animation is
// ignored. The flag stays set until the dialog's close method, or TurnBackFromBook, clears it.
void CHUD::CallBackMI(eng::Ref* ref) {
    auto* item = dynamic_cast<eng::MenuItemSprite*>(ref);
    if (mbBusy || item == nullptr) {
        return;
    }
    Korvel_SoundManager::PlaySound(kButtonSound);
    getMyUtil()->mbPaused = true;
    mbBusy = true;
    const int tag = item->getTag();
    // The book alone opens by callback, after the button's 0.4 seconds of scaling, which is why
    // the switch below has no case for it. Its dimming goes to full black in 0.3 seconds, so the
    // screen is already covered when the book flag goes up.
    eng::CallFunc* then = tag == kBookTag ? eng::CallFunc::create([this] { book_open(); }) : nullptr;
    item->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.2f, 2.0f), eng::ScaleTo::create(0.2f, 1.0f), then));
    DimTo(0.3f, tag == kBookTag ? kBookDimOpacity : kDimOpacity);
    switch (tag) {
    case kMissionTag:
        mission_open();
        break;
    case kChartTag:
        chart_open();
        break;
    case kGiveUpTag:
        giveup_open();
        break;
    default:
        break;
    }
}

void CHUD::mission_open() {
    const CUtil* util = getMyUtil();
    mbMissionOpen = true;
    mpMissionSprite =
        GrowIn(Picture(kMissionRect), eng::Vec2(util->mfCenterX, util->mfCenterY + 100.0f), 0.4f, 2.0f);
    mpMissionLabel =
        DialogText(util->GetTargetSelectNumber(), 16.0f, eng::Vec2(util->mfCenterX, util->mfCenterY));
    // From here a tap anywhere reaches onTouchBegan, which closes the dialog.
    SetTouch(true);
}

void CHUD::mission_close() {
    Korvel_SoundManager::PlaySound(kButtonSound);
    ShrinkAway(mpMissionSprite, 0.4f);
    // The sprite is still on screen, shrinking; clearing the pointer and the flag keeps a further
    // tap from closing it twice.
    mpMissionSprite = nullptr;
    mbMissionOpen = false;
    RemoveText(mpMissionLabel);
    ResumePlay(0.4f);
}

void CHUD::chart_open() {
    const CUtil* util = getMyUtil();
    mbChartOpen = true;
    // The language is looked up at each opening, whereas the font is chosen once in Prepare.
    eng::Texture2D* chart = CMenuParts::LoadTexture(ChartPicture(UIStringTable::Get_UILanguage()));
    mpChartSprite = GrowIn(CMenuParts::PictureSprite(chart, kChartPictureRect),
                           eng::Vec2(util->mfCenterX, util->mfCenterY), 0.3f, 1.0f);
    SetTouch(true);
}

void CHUD::chart_close() {
    Korvel_SoundManager::PlaySound(kButtonSound);
    ShrinkAway(mpChartSprite, 0.3f);
    mpChartSprite = nullptr;
    mbChartOpen = false;
    ResumePlay(0.3f);
}

// Builds a fresh title and menu each time. No open flag is set for this dialog, so onTouchBegan
// closes nothing here and a tap beside the answers has no effect; only yes or no ends it.
void CHUD::giveup_open() {
    const CUtil* util = getMyUtil();
    mpGiveUpTitle =
        GrowIn(Picture(kGiveUpRect), eng::Vec2(util->mfCenterX, util->mfCenterY + 100.0f), 0.3f, 2.0f);

    // The menu of an earlier dialog was only hidden (its answer was still being animated).
    if (mpGiveUpMenu != nullptr) {
        mpGiveUpMenu->removeFromParent();
    }
    auto answer = [this](eng::Ref* item) { CallBackGiveUp(item); };
    mpGiveUpYes = CMenuParts::PictureButton(mpSystemTexture, kYesRect, answer);
    mpGiveUpNo = CMenuParts::PictureButton(mpSystemTexture, kNoRect, answer);
    mpGiveUpYes->setTag(kYesTag);
    mpGiveUpNo->setTag(kNoTag);
    mpGiveUpYes->setScale(2.0f);
    mpGiveUpNo->setScale(2.0f);
    mpGiveUpMenu = eng::Menu::createWithArray({mpGiveUpYes, mpGiveUpNo});
    mpGiveUpMenu->setPosition(util->mfCenterX, util->mfCenterY);
    mpGiveUpMenu->alignItemsHorizontallyWithPadding(100.0f);
    // The answers wait until the title has grown, so a hurried double tap cannot answer at once.
    mpGiveUpMenu->runAction(
        eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(0.3f), eng::Show::create()));
    addChild(mpGiveUpMenu, kDialogZ);
    SetTouch(true);
}

// Both answers close the dialog and resume play; yes then raises the exit flag as well. The answer
// is read from the tag before the dialog is closed.
void CHUD::CallBackGiveUp(eng::Ref* ref) {
    auto* item = dynamic_cast<eng::MenuItemSprite*>(ref);
    if (mbGiveUpPressed || item == nullptr) {
        return;
    }
    mbGiveUpPressed = true;
    // ScaleBy multiplies, so the button goes from the 2.0 set in giveup_open to 4.0 and back to
    // 2.0.
    item->runAction(
        eng::Sequence::create(eng::ScaleBy::create(0.2f, 2.0f), eng::ScaleBy::create(0.2f, 0.5f)));
    Korvel_SoundManager::PlaySound(kButtonSound);
    const bool yes = item->getTag() == kYesTag;
    giveup_close();
    if (yes) {
        MissionExit();
    }
}

// Hides the menu instead of removing it, because this runs inside the callback of one of its
// items, which is still being animated. The next giveup_open removes it.
void CHUD::giveup_close() {
    ShrinkAway(mpGiveUpTitle, 0.4f);
    mpGiveUpTitle = nullptr;
    if (mpGiveUpMenu != nullptr) {
        // Drops the hide, delay and show sequence, so a show still pending cannot bring the menu
        // back.
        mpGiveUpMenu->stopAllActions();
        mpGiveUpMenu->setVisible(false);
    }
    mbGiveUpPressed = false;
    ResumePlay(0.4f);
}

// Only raises the flag and switches touches off. Busy and pause stay set until TurnBackFromBook.
void CHUD::book_open() {
    MissionExitToBook();
    SetTouch(false);
}

void CHUD::firstAdvice_open() {
    const CUtil* util = getMyUtil();
    if (mpTutorial != nullptr) {
        // Marked as given on opening, so closing the mission dialog again later in the stage does
        // not bring the advice back.
        mpTutorial->mbAdviceGiven = true;
    }
    mbAdviceOpen = true;
    mpAdviceLabel = DialogText(kAdviceText, 22.0f,
                               eng::Vec2(util->mfCenterX, util->mfCenterY + kBarRect.size.height / 2.0f));
    SetTouch(true);
}

// Does not go through ResumePlay when there is a tutorial: the HUD stays busy and the game paused
// while the dimming fades. After the same 0.4 seconds the tutorial creates its parts, and only
// then are the buttons freed.
void CHUD::firstAdvice_close() {
    Korvel_SoundManager::PlaySound(kButtonSound);
    mbAdviceOpen = false;
    DimTo(0.4f, 0);
    RemoveText(mpAdviceLabel);
    SetTouch(false);
    if (mpTutorial != nullptr) {
        mpTutorial->Prepare(miStageNum);
        CHUDTutorial* tutorial = mpTutorial;
        mpTutorial->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.4f),
                                  eng::CallFunc::create([tutorial] { tutorial->TutorialPartsCreate(); }),
                                  eng::CallFunc::create([this] { ChangeButtonDown(); })));
    } else {
        ResumePlay(0.4f); // without a tutorial nothing else would lift the pause
    }
}

// Closes whichever dialog is open. The scale limits make a tap wait for the growth: the chart
// passes 0.8 after 0.24 of its 0.3 seconds, the mission picture passes 1.5 after 0.3 of its 0.4.
// The advice is tested before the mission, so the tap that closes the mission cannot also close an
// advice opened in the same call.
bool CHUD::onTouchBegan(eng::Touch*, eng::Event*) {
    if (mbChartOpen && mpChartSprite != nullptr && mpChartSprite->getScale() > 0.8f) {
        chart_close();
    }
    if (mbAdviceOpen) {
        firstAdvice_close();
    }
    if (mbMissionOpen && mpMissionSprite != nullptr && mpMissionSprite->getScale() > 1.5f) {
        mission_close();
        if (mpTutorial != nullptr && !mpTutorial->mbAdviceGiven) {
            // mission_close has just cleared both flags; setting them again keeps the stage still
            // and the buttons locked until the advice is over.
            mbBusy = true;
            getMyUtil()->mbPaused = true;
            if (mpDimLayer != nullptr) {
                // Replaces the fade that mission_close started. The screen clears in 0.4 seconds,
                // darkens again in 0.3, and the advice opens 0.7 seconds after the tap.
                mpDimLayer->stopAllActions();
                mpDimLayer->runAction(eng::Sequence::create(
                    eng::FadeTo::create(0.4f, 0), eng::FadeTo::create(0.3f, kDimOpacity),
                    eng::CallFunc::create([this] { firstAdvice_open(); })));
            } else {
                firstAdvice_open();
            }
        }
    }
    return true;
}

void CHUD::CallBackSpeedUp(eng::Ref*) {
    CUtil* util = getMyUtil();
    // Any speed other than exactly 1 goes back to 1, so the two values set here alternate.
    util->mfGameSpeed = util->mfGameSpeed == 1.0f ? 2.0f : 1.0f;
}

} // namespace Verdania
