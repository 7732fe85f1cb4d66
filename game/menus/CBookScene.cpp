// The book of species.
#include "game/menus/CBookScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/data/UIStringTable.h"
#include "game/services/CMenuParts.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

namespace Verdania {

namespace {

constexpr const char* kFont = "fonts/TT_Humming-B.ttf";
const eng::Color3B kDim(150, 150, 150);
// A 54 by 72 card is about 43 by 58 at rest, so rows 65 apart leave about 7 points between cards.
constexpr float kRestScale = 0.8f;
constexpr float kShrinkSeconds = 0.05f;
constexpr int kSelectSound = 23;
constexpr int kBackSound = 6;
constexpr int kHintText = 181;
// UI texts 16-65 describe species rows 0-49.
constexpr int kSpeciesTextBase = 16;
// Species cards: the distance between columns, and from the spine to the centre of the columns
// beside it (the spine is about 19 points wide, a card at rest 43).
constexpr float kColumnStep = 72.0f;
// Half a resting card (about 22) plus half the spine (about 10) takes some 31 of these 40 points,
// leaving about 9 clear.
constexpr float kSpineClearance = 40.0f;

// Stage numbers the book may return to. 51, 52, 56, anything from 58 up and anything below 1 are
// refused.
bool IsPlayableStage(int stage) {
    return (stage >= 1 && stage <= 50) || (stage >= 53 && stage <= 55) || stage == 57;
}

} // namespace

CBookScene* CBookScene::create() {
    return CreateScreen<CBookScene>();
}

// Resets state and starts listening, but builds no pictures; those wait for Prepare, which is told
// where the book was opened from.
bool CBookScene::init() {
    if (!Korvel_Scene::init()) {
        return false;
    }
    getMyUtil()->setTimer(0);
    miSelected = -1;
    miLastPressed = -1;
    mbBack = false;
    mConditionsText.clear();
    CMenuParts::ListenTouches(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });
    scheduleUpdate();
    return true;
}

// The range check comes before the array access, so a row such as -1 for "no selection" gives
// nullptr.
eng::MenuItemSprite* CBookScene::GetSpeciesButton(int row) const {
    return row >= 0 && row < kSpeciesCount ? mapSpeciesButtons[row] : nullptr;
}

// Builds the page in dependency order: the back button is placed from the page's corner, the text
// panel from the button, and the labels from the panel. Moving an earlier piece therefore shifts
// those after it. The origin is kept for StepBook.
void CBookScene::Prepare(int origin) {
    miOrigin = origin;
    mpBookTexture = CMenuParts::LoadTexture("image/Combined1/book.png");
    mpBook2Texture = CMenuParts::LoadTexture("image/Combined1/book2.png");
    const CUtil* util = getMyUtil();
    const float cx = util->mfCenterX;
    const float cy = util->mfCenterY;

    mpPage = CMenuParts::PictureSprite(mpBookTexture, eng::Rect(0, 0, 800, 600));
    mpPage->setPosition(cx, cy);
    // The 800 by 600 picture is stretched unevenly to 960 by 544, by 1.2 across and about 0.91
    // down. The page sizes below are read back from these scales.
    mpPage->setScale(960.0f / 800.0f, 544.0f / 600.0f);
    addChild(mpPage);
    const float pageWidth = 800.0f * mpPage->getScaleX();
    const float pageHeight = 600.0f * mpPage->getScaleY();

    mpTitleTag = CMenuParts::PictureSprite(mpBookTexture, eng::Rect(801, 51, 110, 50));
    // With the page 960 by 544, this comes to 315 left of the centre and 234.5 above it.
    mpTitleTag->setPosition(cx - pageWidth / 2.0f + 1.5f * 110.0f, cy + pageHeight / 2.0f - 0.75f * 50.0f);
    addChild(mpTitleTag);

    mpBackButton = CMenuParts::PictureButton(mpBookTexture, eng::Rect(801, 0, 110, 50),
                                             [this](eng::Ref* item) { BackButtonCallback(item); });
    mpBackMenu = eng::Menu::createWithArray({mpBackButton});
    const eng::Size back = mpBackButton->getContentSize();
    mpBackMenu->setPosition(cx + pageWidth / 2.0f - 0.7f * back.width, cy - pageHeight / 2.0f + back.height);
    addChild(mpBackMenu, 1);

    // The panel is stored upright in the sheet and shown lying on its side.
    const eng::Rect panelRect(802, 129, 123, 664);
    // Measured in the sheet, before the quarter turn. On screen panelHeight (664) runs across and
    // panelWidth (123) runs up, which is why the positions below use them crosswise.
    const float panelWidth = panelRect.size.width;
    const float panelHeight = panelRect.size.height;
    mpTextPanel = CMenuParts::PictureSprite(mpBookTexture, panelRect);
    mpTextPanel->setRotation(90.0f);
    const eng::Vec2 backAt = mpBackMenu->getPosition();
    // Sets the panel's right end against the button's left edge and lines up their bottom edges.
    // With a 110 by 50 button the centre lands 16 right of the page centre and 185.5 below it.
    mpTextPanel->setPosition(backAt.x - back.width / 2.0f - panelHeight / 2.0f,
                             backAt.y - back.height / 2.0f + panelWidth / 2.0f);
    addChild(mpTextPanel);
    const eng::Vec2 panelAt = mpTextPanel->getPosition();

    mfBookTextSize = UIStringTable::Get_UILanguage() == 1 ? 11.0f : 14.0f;
    // Anchored at the top left, so x and y fix the first line's corner and longer text grows
    // downwards. It reads mfBookTextSize, which must be set before the first call.
    auto makeLabel = [this](const std::string& text, float x, float y) {
        eng::Label* label = eng::Label::createWithTTF(text, kFont, mfBookTextSize);
        label->setTextColor(eng::Color4B(0, 0, 0, 255));
        label->setAlignment(eng::TextHAlignment::Left, eng::TextVAlignment::Top);
        label->setAnchorPoint(eng::Vec2(0, 1));
        label->setLineHeight(label->getLineHeight() + 2.0f);
        label->setPosition(x, y);
        addChild(label);
        return label;
    };
    // 47 above the panel's centre, which is 14.5 below its upper edge on screen.
    const float textY = panelAt.y + panelWidth / 3.0f + 6.0f;
    mpDescription =
        makeLabel(UIStringTable::Get(kHintText), panelAt.x - panelHeight / 2.0f + mfBookTextSize, textY);
    // Starts about 95 right of the panel's centre, leaving the wider left part to the description.
    // The text is empty until a species is chosen.
    mpConditions = makeLabel(mConditionsText, panelAt.x + panelHeight / 7.0f, textY);

    mpSpeciesMenu = eng::Menu::create();
    for (int row = 0; row < kSpeciesCount; ++row) {
        // Ten cards to a line, in the sheet and on the page alike: row 23 gives c = 3 and l = 2,
        // so its rectangle starts at 204, 751. Both sheets are cut with that same rectangle.
        const float c = static_cast<float>(row % 10);
        const float l = static_cast<float>(row / 10);
        const eng::Rect rect(68 * c, 601 + 75 * l, 54, 72);
        eng::MenuItemSprite* button = CMenuParts::PictureButton(
            mpBookTexture, rect, [this](eng::Ref* item) { AnimalButtonCallback(item); });
        // The tag is how AnimalButtonCallback gets the species row back from the pressed item.
        button->setTag(row);
        // Five columns on each page, clear of the spine between them.
        const float fromSpine = row % 10 < 5 ? -(kSpineClearance + kColumnStep * (4.0f - c))
                                             : kSpineClearance + kColumnStep * (c - 5.0f);
        // Columns 0-4 lie at -328 to -40 and 5-9 at 40 to 328, measured from the spine. Row 23
        // lands at -112, -130.
        button->setPosition(fromSpine, -65.0f * l);
        button->setScale(kRestScale);
        const bool discovered = CSaveData::GetUnLockedAshus(row);
        eng::Sprite* picture = discovered
                                   ? CMenuParts::PictureSprite(mpBook2Texture, rect)
                                   : CMenuParts::PictureSprite(mpBookTexture, eng::Rect(928, 0, 25, 43));
        const eng::Size size = button->getContentSize();
        picture->setPosition(size.width / 2.0f, size.height / 2.0f);
        if (discovered) {
            picture->setGlobalZOrder(50.0f);
        }
        button->addChild(picture);
        // An undiscovered species shows the small common mark and cannot be pressed, so its text
        // stays hidden.
        button->setEnabled(discovered);
        mpSpeciesMenu->addChild(button, 1);
        mapSpeciesButtons[row] = button;
    }
    // The first line sits 172 above the centre and the fifth 88 below it, whose cards end near
    // -117, just above the text panel's edge at -124.
    mpSpeciesMenu->setPosition(cx, cy + 4.0f * 43.0f);
    addChild(mpSpeciesMenu);

    setOpacity(0);
    runAction(eng::FadeIn::create(1.0f));
}

// Gives 0 while the book stays open. After that it gives the stage the book was opened from, or -1
// if that is no playable stage: origin 12 gives 12, origin 51 gives -1.
int CBookScene::StepBook() const {
    if (!mbBack) {
        return 0;
    }
    return IsPlayableStage(miOrigin) ? miOrigin : -1;
}

// Buttons are stopped before they are scaled; otherwise the selected card's own scaling actions
// would compete with the shrink back to rest size.
void CBookScene::ClearSelection() {
    Korvel_SoundManager::PlaySound_Pitch(kSelectSound);
    mpDescription->setString(UIStringTable::Get(kHintText));
    mConditionsText.clear();
    mpConditions->setString(mConditionsText);
    CMenuParts::StopButtons(mapSpeciesButtons);
    CMenuParts::TintButtons(mapSpeciesButtons, eng::Color3B::WHITE);
    CMenuParts::ScaleButtons(mapSpeciesButtons, kRestScale, kShrinkSeconds);
    // Also makes onTouchEnded do nothing until another card is chosen, so the sound is not
    // repeated by idle touches.
    miSelected = -1;
}

// Pressing the selected card again clears the selection. Otherwise all cards are first put in the
// dimmed resting state, and then the pressed one is singled out, so the previous choice needs no
// handling of its own.
void CBookScene::AnimalButtonCallback(eng::Ref* ref) {
    auto* item = dynamic_cast<eng::MenuItemSprite*>(ref);
    if (item == nullptr) {
        return;
    }
    const int row = item->getTag();
    // Recorded before the toggle test, so it keeps the row even when the press clears the
    // selection.
    miLastPressed = row;
    if (row == miSelected) {
        ClearSelection();
        return;
    }
    miSelected = row;
    CMenuParts::StopButtons(mapSpeciesButtons);
    CMenuParts::ScaleButtons(mapSpeciesButtons, kRestScale, kShrinkSeconds);
    CMenuParts::TintButtons(mapSpeciesButtons, kDim);
    // Brings the previously enlarged card back down to the common order before the new one is
    // raised.
    for (eng::MenuItemSprite* button : mapSpeciesButtons) {
        mpSpeciesMenu->reorderChild(button, 1);
    }
    Korvel_SoundManager::PlaySound(kSelectSound);
    item->setColor(eng::Color3B::WHITE);
    // Cancels the shrink that ScaleButtons has just started on this card too, which would work
    // against the enlargement.
    item->stopAllActions();
    item->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.4f),
                              eng::RepeatForever::create(eng::Sequence::create(
                                  eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.2f, 1.4f)))));
    // Drawn above its neighbours while it is enlarged.
    mpSpeciesMenu->reorderChild(item, 2);
    AnimalTextChange();
}

// Description texts follow the species rows in order: row 0 reads text 16 and row 49 reads text
// 65.
void CBookScene::AnimalTextChange() {
    if (miSelected < 0 || miSelected >= kSpeciesCount) {
        return;
    }
    mpDescription->setString(UIStringTable::Get(miSelected + kSpeciesTextBase));
    const CharParaRecord& row = getMyChar()->GetRow(miSelected);
    // Time of day and weekday are offsets into neighbouring texts. Times 0-2 read texts 5-7; a 3
    // would already read text 8, the first weekday entry. A chance of 5 is shown as "1/5".
    mConditionsText = UIStringTable::Get(2) + "\n" + UIStringTable::Get(3) +
                      std::to_string(row.miNeedMoriPow) + "\n" + UIStringTable::Get(4) + "1/" +
                      std::to_string(row.miChance) + "\n" + UIStringTable::Get(5 + row.miTimeOfDay) + "\n" +
                      UIStringTable::Get(8 + row.miWeekday);
    mpConditions->setString(mConditionsText);
}

// The menu is disabled first so that a second press during the 0.2 second bounce cannot start
// another return. BackReturn runs when the bounce has finished.
void CBookScene::BackButtonCallback(eng::Ref*) {
    mpBackMenu->setEnabled(false);
    Korvel_SoundManager::PlaySound(kBackSound);
    mpBackButton->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.4f),
                                                  eng::ScaleTo::create(0.1f, 0.8f),
                                                  eng::CallFunc::create([this] { BackReturn(); })));
}

// A touch ending on the scene's own listener deselects the current card. With nothing selected it
// is ignored, so no sound plays.
void CBookScene::onTouchEnded(eng::Touch*, eng::Event*) {
    if (miSelected >= 0) {
        ClearSelection();
    }
}

} // namespace Verdania
