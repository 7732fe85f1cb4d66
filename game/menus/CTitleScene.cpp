// The title screen.
#include "game/menus/CTitleScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/data/CSaveData.h"
#include "game/data/UIStringTable.h"
#include "game/menus/CCreditOverlay.h"
#include "game/menus/CHelpOverlay.h"
#include "game/services/CMenuParts.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

#include <algorithm>

namespace Verdania {

namespace {

// Runs the title screen: a picture with a banner, three buttons on a dark band, a language switch
// and a black layer for fades. A press switches the menus off, plays a short action and then opens
// its target by tag. Help and credits lie on top as children; update() polls them, removes a
// finished one and switches the menus on again. Separately, touches on the four screen corners in
// a fixed order toggle debug mode.
constexpr const char* kTitlePicture = "image/Language_jp/title_jp.png";
constexpr const char* kBannerJapanese = "image/Language_jp/titlebanner_jp.png";
constexpr const char* kBannerEnglish = "image/Language_en/titlebanner_en.png";
constexpr const char* kBannerFrench = "image/Language/titlebanner.png";
constexpr const char* kLanguageIcon = "image/change_icon.png";
const eng::Rect kBannerRect(0, 0, 652, 145);
const eng::Rect kIconWhileEnglish(0, 0, 198, 64);
const eng::Rect kIconWhileJapanese(0, 64, 198, 64);
const eng::Rect kIconWhileFrench(0, 128, 198, 64);
constexpr float kFadeSeconds = 0.4f;
constexpr float kPressSeconds = 0.1f;
constexpr int kMusicFrames = 60;
constexpr int kOverlayZ = 100;
constexpr int kFaderZ = 10;
constexpr int kCornerSound = 14;
constexpr int kCornerDoneSound = 29;

// Language 0 is Japanese and 1 is English; every other value falls back to French.
const char* BannerFor(int language) {
    return language == 0 ? kBannerJapanese : language == 1 ? kBannerEnglish : kBannerFrench;
}

// The rows of the icon picture are not in the order of the language numbers: language 0 uses the
// row at 64, language 1 the row at 0 and the rest the row at 128.
const eng::Rect& IconFor(int language) {
    return language == 0 ? kIconWhileJapanese : language == 1 ? kIconWhileEnglish : kIconWhileFrench;
}

} // namespace

CTitleScene* CTitleScene::create() {
    return CreateScreen<CTitleScene>();
}

bool CTitleScene::init() {
    if (!Korvel_Scene::init()) {
        return false;
    }
    miCornerState = 0;
    mbStepTitle = false;
    mbHelpShown = false;
    mbCreditsShown = false;
    miFrameCount = 0;
    CMenuParts::ListenTouches(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
    scheduleUpdate();
    return true;
}

void CTitleScene::Prepare() {
    mbCornerTopLeft = mbCornerBottomRight = mbCornerBottomLeft = mbCornerTopRight = false;
    CMenuParts::KeepMenuMusic();
    const CUtil* util = getMyUtil();
    const int language = UIStringTable::Get_UILanguage();

    eng::Texture2D* title = CMenuParts::LoadTexture(kTitlePicture);
    mpTitlePicture = CMenuParts::PictureSprite(title, eng::Rect(0, 0, 960, 544));
    mpTitlePicture->setPosition(util->mfCenterX, util->mfCenterY);
    addChild(mpTitlePicture, 0);
    const eng::Rect picture = mpTitlePicture->getBoundingBox();

    mpBanner = CMenuParts::PictureSprite(CMenuParts::LoadTexture(BannerFor(language)), kBannerRect);
    eng::MenuItemSprite* banner =
        eng::MenuItemSprite::create(mpBanner, nullptr, [this](eng::Ref*) { CallBackMusic(); });
    mpBannerMenu = eng::Menu::createWithArray({banner});
    // Places the banner's centre so that its edges stay 21 in from the picture's left and top: 326
    // + 21 = 347 from the left and 72.5 + 21 = 93.5 from the top.
    mpBannerMenu->setPosition(picture.getMinX() + kBannerRect.size.width / 2.0f + 21.0f,
                              picture.getMaxY() - kBannerRect.size.height / 2.0f - 21.0f);
    // The jump has no net movement, so repeating it never lets the banner drift; the negative
    // height makes it dip by 30 and come back.
    banner->runAction(eng::RepeatForever::create(eng::JumpBy::create(1.5f, eng::Vec2(0, 0), -30.0f, 1)));
    addChild(mpBannerMenu, 1);

    mpBand =
        eng::LayerColor::create(eng::Color4B(0, 0, 0, 180), picture.size.width, picture.size.height * 0.125f);
    mpBand->setPosition(picture.getMinX(), picture.getMinY() + 0.02f * picture.size.height);
    addChild(mpBand, 1);

    auto press = [this](eng::Ref* item) { CallBackBtns(item); };
    eng::MenuItemSprite* start = CMenuParts::PictureButton(title, eng::Rect(1, 734, 217, 39), press);
    eng::MenuItemSprite* credits = CMenuParts::PictureButton(title, eng::Rect(0, 860, 112, 34), press);
    eng::MenuItemSprite* help = CMenuParts::PictureButton(title, eng::Rect(0, 796, 92, 35), press);
    start->setTag(kStartTag);
    credits->setTag(kCreditsTag);
    help->setTag(kHelpTag);
    // For a picture 960 wide the margin is 134.5. With button widths of 217 and 112 the centres
    // fall at 243, 527.25 and 773.75.
    const float margin = (picture.size.width - 422.0f) * 0.25f;
    const float w1 = start->getContentSize().width;
    const float w2 = credits->getContentSize().width;
    const float x1 = margin + w1 / 2.0f;
    const float x2 = x1 + w1 + margin / 2.0f;
    const float x3 = x2 + margin + w2;
    start->setPosition(x1, 0.0f);
    credits->setPosition(x2, 0.0f);
    help->setPosition(x3, 0.0f);
    mpButtonMenu = eng::Menu::createWithArray({start, credits, help});
    // The menu is a child of the band, so this position and the button offsets count from the
    // band's lower left corner, not the screen's.
    mpButtonMenu->setPosition(0.0f, mpBand->getContentSize().height / 2.0f);
    mpBand->addChild(mpButtonMenu);

    mpLanguageIcon = CMenuParts::PictureSprite(CMenuParts::LoadTexture(kLanguageIcon), IconFor(language));
    eng::MenuItemSprite* languageButton = eng::MenuItemSprite::create(mpLanguageIcon, nullptr, press);
    languageButton->setTag(kLanguageTag);
    mpLanguageMenu = eng::Menu::createWithArray({languageButton});
    const eng::Size icon = mpLanguageIcon->getContentSize();
    mpLanguageMenu->setPosition(picture.getMaxX() - icon.width / 2.0f, picture.getMaxY() - icon.height);
    addChild(mpLanguageMenu, 1);

    // Starts opaque and fades out to reveal the title. The same layer is kept for leaving the
    // title and for changing the language; it lies above the menus but below the overlays at 100.
    mpFader = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), picture.size.width, picture.size.height);
    mpFader->setPosition(picture.getMinX(), picture.getMinY());
    addChild(mpFader, kFaderZ);
    mpFader->runAction(eng::FadeOut::create(kFadeSeconds));
}

void CTitleScene::update(float) {
    // StepHelp() is more than a query: it counts the frame that the help needs before it accepts a
    // tap, so it must run once per frame while the help is shown.
    if (mbHelpShown && mpHelp && mpHelp->StepHelp()) {
        mpHelp->removeFromParent();
        // Removing the overlay can free it, so the pointer is cleared at once.
        mpHelp = nullptr;
        mbHelpShown = false;
        EnableMenus(true);
    }
    if (mbCreditsShown && mpCredits && mpCredits->StepCredit()) {
        mpCredits->removeFromParent();
        mpCredits = nullptr;
        mbCreditsShown = false;
        EnableMenus(true);
    }
    ++miFrameCount;
}

void CTitleScene::EnableMenus(bool enabled) {
    for (eng::Menu* menu : {mpLanguageMenu, mpButtonMenu, mpBannerMenu}) {
        if (menu) {
            menu->setEnabled(enabled);
        }
    }
}

void CTitleScene::CallBackBtns(eng::Ref* ref) {
    auto* item = dynamic_cast<eng::MenuItemSprite*>(ref);
    if (item == nullptr) {
        return;
    }
    // Switched off for the whole press so that a second button cannot start while this one is
    // animating. Each path that stays on the title has to switch the menus on again.
    EnableMenus(false);
    const int tag = item->getTag();
    // The button grows for 0.1 seconds, the sound plays at its largest, it shrinks for another 0.1
    // and only then does its target open.
    item->runAction(eng::Sequence::create(eng::ScaleTo::create(kPressSeconds, 1.5f),
                                          eng::CallFunc::create([this, tag] { CallBackSound(tag); }),
                                          eng::ScaleTo::create(kPressSeconds, 1.0f),
                                          eng::CallFunc::create([this, tag] { CallBackOpens(tag); })));
}

void CTitleScene::CallBackSound(int tag) {
    Korvel_SoundManager::PlaySound(tag == kLanguageTag ? 23 : 6);
}

void CTitleScene::CallBackOpens(int tag) {
    switch (tag) {
    case kStartTag:
        mpFader->runAction(eng::Sequence::create(eng::FadeIn::create(kFadeSeconds),
                                                 eng::CallFunc::create([this] { CallBackTitleExitOn(); })));
        break;
    case kCreditsTag:
        mpCredits = CCreditOverlay::create();
        if (mpCredits) {
            // Credits load their pictures here, before they join the scene and can receive an
            // update. Help needs no such call because its init() does this itself.
            mpCredits->Prepare();
            addChild(mpCredits, kOverlayZ);
            mbCreditsShown = true;
        } else {
            // Without an overlay update() would have nothing to wait for, and the menus would stay
            // off.
            EnableMenus(true);
        }
        break;
    case kHelpTag:
        mpHelp = CHelpOverlay::create();
        if (mpHelp) {
            addChild(mpHelp, kOverlayZ);
            mbHelpShown = true;
        } else {
            EnableMenus(true);
        }
        break;
    case kLanguageTag:
        // The fade has to start from transparent. The language changes between the two fades, when
        // the layer is fully black, so the exchange of pictures is not seen.
        mpFader->setOpacity(0);
        mpFader->runAction(eng::Sequence::create(eng::FadeIn::create(kFadeSeconds),
                                                 eng::CallFunc::create([this] { CallBackLanguage(); }),
                                                 eng::FadeOut::create(kFadeSeconds)));
        break;
    default:
        EnableMenus(true);
        break;
    }
}

void CTitleScene::CallBackMusic() {
    // Needs 61 updates since the last switch; the count starts at 0 in init(), so an early tap on
    // the banner does nothing either.
    if (miFrameCount <= kMusicFrames) {
        return;
    }
    // Any track other than the title music switches to the title music, so the toggle also
    // recovers from an unexpected one.
    Korvel_SoundManager::PlayMusic(Korvel_SoundManager::MusicNowPlaying == kTitleMusic ? kOtherMusic
                                                                                       : kTitleMusic);
    miFrameCount = 0;
}

void CTitleScene::CallBackLanguage() {
    // Japanese, English, French and round again: every language the texts exist in is one press away
    // from the one before it.
    const int language = (std::clamp(UIStringTable::Get_UILanguage(), 0, 2) + 1) % 3;
    UIStringTable::Set_UILanguage(language);
    CSaveData::SetLanguage(language);
    // The choice is written at once: the title saves nothing else, and a player who quits from here
    // would otherwise find the old language at the next start.
    CSaveData::SaveSaveData();
    // Reads the language back from the string table, so it must come after the new value is set
    // there.
    ShowLanguage();
    EnableMenus(true);
}

// Only the banner and the icon change, since the title picture is the same file for every
// language. The banner needs another texture, the icon just another row of its own.
void CTitleScene::ShowLanguage() {
    const int language = UIStringTable::Get_UILanguage();
    CMenuParts::ShowPicture(mpBanner, CMenuParts::LoadTexture(BannerFor(language)), kBannerRect);
    CMenuParts::ShowPicture(mpLanguageIcon, nullptr, IconFor(language));
}

// The corner indexes the table unchecked and must be 0 to 3; onTouchBegan() turns away the
// finished state of -1 before calling.
bool CTitleScene::CornerTouched(int corner, float x, float y) const {
    const CUtil* util = getMyUtil();
    const float w = util->mVisibleSize.width;
    const float h = util->mVisibleSize.height;
    const float b = util->mfPlayBottom;
    // The four corners in the order of the sequence: top left, bottom right, bottom left, top right.
    const eng::Vec2 centres[4] = {{0.0f, h - b}, {w, b}, {0.0f, b}, {w, h - b}};
    // Each square is 100 wide and centred on the corner point, so with a bottom offset of 0 only
    // its inner 50 by 50 quarter lies on the screen.
    const eng::Rect square(centres[corner].x - 50.0f, centres[corner].y - 50.0f, 100.0f, 100.0f);
    return square.containsPoint(eng::Vec2(x, y));
}

bool CTitleScene::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (mbHelpShown || mbCreditsShown || mbStepTitle || miCornerState < 0) {
        return true;
    }
    const eng::Vec2 at = touch->getLocation();
    // A touch elsewhere leaves the progress as it is, so the corners need the right order but not
    // an unbroken run.
    if (!CornerTouched(miCornerState, at.x, at.y)) {
        return true;
    }
    // The flags must stand in the same order as the centres in CornerTouched(), because one index
    // serves both.
    bool* const flags[4] = {&mbCornerTopLeft, &mbCornerBottomRight, &mbCornerBottomLeft, &mbCornerTopRight};
    *flags[miCornerState] = true;
    if (miCornerState < 3) {
        Korvel_SoundManager::PlaySound(kCornerSound);
        ++miCornerState;
    } else {
        Korvel_SoundManager::PlaySound(kCornerDoneSound);
        Korvel_SoundManager::BlockSoundFlag = false;
        // From here on the first test turns touches away until init() sets the state to 0, so the
        // sequence does not start over on this screen.
        miCornerState = -1;
    }
    if (mbCornerTopLeft && mbCornerBottomRight && mbCornerBottomLeft && mbCornerTopRight) {
        // All four flags are set only after the fourth corner; clearing them keeps a later touch
        // from flipping the mode back.
        mbCornerTopLeft = mbCornerBottomRight = mbCornerBottomLeft = mbCornerTopRight = false;
        CUtil* util = getMyUtil();
        util->mbDebugMode = !util->mbDebugMode;
    }
    return true;
}

} // namespace Verdania
