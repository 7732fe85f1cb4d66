// The tutorial bar and balloons of the first three stages.
#include "game/play/CHUDTutorial.h"

#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "game/data/UIStringTable.h"
#include "game/play/CHUD.h"
#include "game/services/CMenuParts.h"
#include "game/services/CUtil.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

#include <algorithm>

namespace Verdania {

namespace {

// Builds and steps the on-screen guidance of a stage from the stage number and the play clock held
// in the shared CUtil state. Prepare sets the stage and clears the flags, TutorialPartsCreate then
// picks the font and builds the bar with the balloon or the pinch texts, and update moves them on
// through FukiDashiUpdate. Stages 1 and 2 run through MarkPhases, which points markers at the
// units of one list and later of another, while stage 3 waits for SetPinchFalge. mbTextPending
// hands a text change from one step to the next, and mbTutorialDone stops stages 1 and 2 until the
// next Prepare.
constexpr const char* kIconTexture = "image/font_icons.png";
const eng::Rect kMarkerRect(320, 128, 22, 30);
// The balloon is cut into three strips that touch in the texture: 384 + 2 = 386 starts the middle
// and 386 + 29 = 415 starts the right edge. Only the middle is stretched to the text, so the edges
// keep their width.
const eng::Rect kMiddleRect(386, 128, 29, 33);
const eng::Rect kLeftRect(384, 128, 2, 33);
const eng::Rect kRightRect(415, 128, 2, 33);
const eng::Rect kEggIconRect(0, 0, 32, 32);
const eng::Rect kSeedIconRect(32, 0, 32, 32);

const eng::Color4B kBalloonInk(40, 30, 20, 255);
constexpr float kTextSize = 22.0f;
constexpr float kIconMargin = 2.0f;
constexpr float kGreatSize = 44.0f;
constexpr float kBalloonTextScale = 0.8f;
constexpr float kMarkerScale = 0.8f;
constexpr float kBlinkPeriod = 1.0f;
constexpr float kGreatSeconds = 3.0f;
// Put into mfGreatTime once the praise has run its time. Elapsed time is never negative, so this
// value cannot be mistaken for a running timer.
constexpr float kGreatOver = -1.0f;
// Play clock frames, at 60 to the second: the request shows from 11 s up to 60 s. It is withdrawn
// on the first frame above kPinchGiveUp, and a pinch in the short gap between still earns the
// praise.
constexpr int kPinchAskFrom = 660;
constexpr int kPinchAskTo = 3600;
constexpr int kPinchGiveUp = 3659;

// Ids into UIStringTable. The egg and seed texts are set when the balloon is built; the Dot and
// shrub texts replace them in the second phase.
constexpr int kEggBalloon = 186;
constexpr int kDotBalloon = 187;
constexpr int kSeedBalloon = 193;
constexpr int kShrubBalloon = 194;
constexpr int kGreatText = 189;
constexpr int kPinchText = 197;

// Replaces every occurrence of `marker` in `text`.
void ReplaceAll(std::string& text, const std::string& marker, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the marker is
    // not replaced again. The marker must not be empty: find would match at every position and the
    // loop would not end.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size())) {
        text.replace(at, marker.size(), with);
    }
}

// The marker in a stage's instruction that the bar's icon takes the place of ("" for none).
std::string IconMarker(int stage) {
    return stage == 1 ? "[0]" : stage == 2 ? "[34]" : "";
}

// A marker keeps its place beside its unit (the balloon is laid out from it), but its arrow is drawn
// with the tip, the middle of the picture's lower edge, on the unit's own point, which an egg, a seed
// or a Dot stands just below.
void PointAt(eng::Sprite* marker, const CUnitBase& unit, float offsetX, float offsetY) {
    // The offsets cancel out on screen. With offsets of 20, the drawn size is 17.6 by 24 and the
    // anchor is (28.8 / 17.6, -20 / 24), so the left edge falls at mfX - 8.8 and the lower edge at
    // mfY. Only getPosition still reports the shifted point.
    const float w = kMarkerRect.size.width * kMarkerScale;
    const float h = kMarkerRect.size.height * kMarkerScale;
    marker->setAnchorPoint(eng::Vec2((w / 2.0f + offsetX) / w, -offsetY / h));
    marker->setPosition(unit.mfX + offsetX, unit.mfY - offsetY);
}

eng::Texture2D* SystemTexture() {
    return CMenuParts::LoadTexture(CHUD::kSystemTexture);
}

} // namespace

CHUDTutorial* CHUDTutorial::create() {
    return eng::create<CHUDTutorial>(&CHUDTutorial::init);
}

// Gives back the references taken in FukiDashiCreate. The bar and the stage 3 texts are children
// of this layer and the balloon's strips are children of mpBalloon, so they are not released here.
CHUDTutorial::~CHUDTutorial() {
    for (eng::Sprite* marker : mapMarkers) {
        if (marker != nullptr) {
            marker->release();
        }
    }
    if (mpBalloon != nullptr) {
        mpBalloon->release();
    }
    if (mpBalloonLabel != nullptr) {
        mpBalloonLabel->release();
    }
}

bool CHUDTutorial::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    mbAdviceGiven = true;
    return true;
}

// Has to run before TutorialPartsCreate, since both builders read miTutorialStage. It resets state
// only and leaves nodes that are already built as they are.
void CHUDTutorial::Prepare(int stage) {
    miTutorialStage = stage;
    mbBlink = true;
    mfBlinkTime = 0.0f;
    mfGreatTime = 0.0f;
    mbTextPending = false;
    mbTutorialDone = false;
    mbPinch = false;
}

void CHUDTutorial::TutorialPartsCreate() {
    // The font name comes first because both builders create their labels with it.
    mFontName = CHUD::FontFor(UIStringTable::Get_UILanguage());
    BarCreate();
    FukiDashiCreate();
}

CHUDTutorial::Instruction CHUDTutorial::InstructionText(int stage, const std::string& text,
                                                        const eng::Label& label, float iconWidth) {
    std::string shown = text;
    ReplaceAll(shown, "[2040]", "");
    ReplaceAll(shown, "[70]", "");
    Instruction instruction;
    const std::string marker = IconMarker(stage);
    const size_t at = marker.empty() ? std::string::npos : shown.find(marker);
    // Taken by stage 3, which has no icon marker, and by a text that lacks its stage's marker. The
    // text is then shown without a gap or an icon.
    if (at == std::string::npos) {
        ReplaceAll(shown, "[0]", "");
        ReplaceAll(shown, "[34]", "");
        instruction.text = shown;
        return instruction;
    }
    // The icon sits in a gap of spaces at least as wide as itself plus a margin on each side, where
    // the text before the marker ends in the label's own font: a fixed step per letter fits no font.
    const std::string before = shown.substr(0, at);
    const float start = label.measureLine(before);
    // An icon 32 wide asks for a gap of 36. If a space measures 7, six of them give 42, and the
    // icon starts (42 - 32) / 2 = 5 after the end of the text before it.
    const float wanted = iconWidth + 2.0f * kIconMargin;
    std::string gap = " ";
    // The limit of 64 spaces ends the loop even in a font where a space measures nothing.
    while (label.measureLine(before + gap) - start < wanted && gap.size() < 64) {
        gap += ' ';
    }
    const float gapWidth = label.measureLine(before + gap) - start;
    instruction.text = before + gap + shown.substr(at + marker.size());
    instruction.iconX = start + (gapWidth - iconWidth) / 2.0f;
    instruction.hasIcon = true;
    return instruction;
}

void CHUDTutorial::BarCreate() {
    const int stage = miTutorialStage;
    // The mpBar test keeps a second call from building another bar over the first.
    if (stage >= 1 && stage <= 3 && mpBar == nullptr) {
        const eng::Size visible = getMyUtil()->mVisibleSize;
        const float y = visible.height / 2.0f - 225.0f + 50.0f;
        mpBar = eng::LayerColor::create(eng::Color4B(0, 0, 0, 140), visible.width, 44.0f);
        // The bar is 44 high and placed by its lower edge, so 22 less puts its middle on y, the
        // line on which the text and the icon are centred.
        mpBar->setPosition(0.0f, y - 22.0f);
        mpBar->setScaleY(0.0f);
        mpBar->runAction(eng::ScaleTo::create(0.3f, 1.0f, 1.0f));
        addChild(mpBar);

        const int textIds[] = {184, 191, 196};
        // Created empty because InstructionText needs a label in the final font and size to
        // measure with before the final text exists.
        mpBarLabel = eng::Label::createWithTTF("", mFontName, kTextSize);
        if (mpBarLabel != nullptr) {
            const eng::Rect iconRect = stage == 1 ? kEggIconRect : kSeedIconRect;
            const Instruction instruction = InstructionText(stage, UIStringTable::Get(textIds[stage - 1]),
                                                            *mpBarLabel, iconRect.size.width);
            mpBarLabel->setString(instruction.text);
            mpBarLabel->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
            // Anchored at its left edge and moved back by half its width, the text is centred
            // while its position stays the left edge that iconX is counted from.
            mpBarLabel->setPosition(visible.width / 2.0f - mpBarLabel->getContentSize().width / 2.0f, y);
            addChild(mpBarLabel);
            if (instruction.hasIcon) {
                mpBarIcon = CMenuParts::PictureSprite(CMenuParts::LoadTexture(kIconTexture), iconRect);
                mpBarIcon->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
                mpBarIcon->setPosition(mpBarLabel->getPositionX() + instruction.iconX, y);
                addChild(mpBarIcon);
            }
        }
    }
    // Play starts here, whatever the stage: the HUD has held the pause since the first advice.
    getMyUtil()->mbPaused = false;
}

void CHUDTutorial::FukiDashiCreate() {
    CUtil* util = getMyUtil();
    const int stage = miTutorialStage;
    // Stage 3 points at no unit, so its texts belong to this layer and stay fixed on the screen.
    // Both start hidden at the same spot, and FukiDashiUpdate shows one at a time.
    if (stage == 3) {
        const eng::Size visible = util->mVisibleSize;
        const eng::Vec2 at(visible.width / 2.0f, visible.height / 2.0f + 30.0f);
        mpPinchLabel = eng::Label::createWithTTF(UIStringTable::Get(kPinchText), mFontName, kTextSize);
        mpGreatLabel = eng::Label::createWithTTF(UIStringTable::Get(kGreatText), mFontName, kGreatSize);
        for (eng::Label* label : {mpPinchLabel, mpGreatLabel}) {
            if (label != nullptr) {
                label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                label->setPosition(at);
                label->setVisible(false);
                addChild(label);
            }
        }
        if (mpGreatLabel != nullptr) {
            mpGreatLabel->setScale(0.0f);
        }
        return;
    }
    eng::Node* world = util->getTargetNode();
    // A balloon that exists already ends the call here; building again would overwrite the
    // retained pointers and lose their references.
    if ((stage != 1 && stage != 2) || world == nullptr || mpBalloon != nullptr) {
        return;
    }
    CUnitList* list = stage == 1 ? util->mpEggList : util->mpSeedList;
    const int units = list != nullptr ? list->GetCount() : 0;
    eng::Vec2 first;
    if (units > 0) {
        const CUnitBase* unit = list->Get(0);
        // The offset is taken once, from the first unit's drawn scale, and MarkUnits uses it for
        // every marker afterwards. At scale 0.5 it is 10 in each direction.
        const float sx = unit->mpSprite != nullptr ? unit->mpSprite->getScaleX() : unit->getScaleX();
        const float sy = unit->mpSprite != nullptr ? unit->mpSprite->getScaleY() : unit->getScaleY();
        mfMarkerOffsetX = 20.0f * sx;
        mfMarkerOffsetY = 20.0f * sy;
        first = eng::Vec2(unit->mfX + mfMarkerOffsetX, unit->mfY - mfMarkerOffsetY);
    } else {
        mfMarkerOffsetX = mfMarkerOffsetY = 0.0f;
    }
    eng::Texture2D* system = SystemTexture();
    const int marked = std::min(units, kMarkerCount);
    // All kMarkerCount markers are made even when there are fewer units, because MarkUnits goes
    // through the whole array without a null test.
    for (int i = 0; i < kMarkerCount; ++i) {
        mapMarkers[i] = CMenuParts::PictureSprite(system, kMarkerRect);
        // The world node owns these as children, but this object keeps using the pointers, so it
        // holds a reference of its own until the destructor.
        mapMarkers[i]->retain();
        mapMarkers[i]->setScale(kMarkerScale);
        if (units > 0) {
            PointAt(mapMarkers[i], *list->Get(0), mfMarkerOffsetX, mfMarkerOffsetY);
        } else {
            mapMarkers[i]->setPosition(first);
        }
        mapMarkers[i]->setVisible(i < marked);
        world->addChild(mapMarkers[i], kMarkerZ);
    }
    if (stage == 1) {
        eng::logInfo("i=%d", marked);
        eng::logInfo("i2=%d", kMarkerCount);
    }

    mpBalloonLabel = eng::Label::createWithTTF(UIStringTable::Get(stage == 1 ? kEggBalloon : kSeedBalloon),
                                               mFontName, kTextSize);
    // A plain label stands in when the font cannot be loaded, so the code below and MarkPhases can
    // use mpBalloonLabel without a test.
    if (mpBalloonLabel == nullptr) {
        mpBalloonLabel = eng::Label::create();
    }
    mpBalloonLabel->retain();
    mpBalloonLabel->setTextColor(kBalloonInk); // the balloon is light: white text would vanish on it
    mpBalloonLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    mpBalloonLabel->setScale(kBalloonTextScale);
    // The label's drawn width in units of the middle strip. A text 290 wide is drawn 232 wide, and
    // 232 / 29 gives a stretch of 8.
    mfBalloonStretch = mpBalloonLabel->getContentSize().width * kBalloonTextScale / kMiddleRect.size.width;

    mpBalloon = eng::Node::create();
    mpBalloon->retain();
    mpBalloonMiddle = CMenuParts::PictureSprite(system, kMiddleRect);
    mpBalloonLeft = CMenuParts::PictureSprite(system, kLeftRect);
    mpBalloonRight = CMenuParts::PictureSprite(system, kRightRect);
    const float half = mfBalloonStretch * kMiddleRect.size.width / 2.0f;
    // Each edge is placed by its centre, half its own width beyond the middle strip. With a
    // stretch of 8, half is 116 and the edges sit at -117 and 117.
    mpBalloonLeft->setPositionX(-half - kLeftRect.size.width / 2.0f);
    mpBalloonRight->setPositionX(half + kRightRect.size.width / 2.0f);
    mpBalloonMiddle->setScaleX(mfBalloonStretch);
    mpBalloon->addChild(mpBalloonMiddle);
    mpBalloon->addChild(mpBalloonLeft);
    mpBalloon->addChild(mpBalloonRight);
    const eng::Vec2 marker = mapMarkers[0]->getPosition();
    if (stage == 1) {
        mpBalloon->setPosition(marker.x + kMiddleRect.size.width, marker.y + kMiddleRect.size.height / 2.0f);
    } else {
        mpBalloon->setPosition(marker.x + kMiddleRect.size.width / 2.0f + 20.0f, marker.y);
    }
    // The text is a sibling of the balloon and not its child, so its position has to be copied
    // whenever the balloon moves.
    mpBalloonLabel->setPosition(mpBalloon->getPosition());
    world->addChild(mpBalloon, kMarkerZ + 1);
    world->addChild(mpBalloonLabel, kMarkerZ + 1);
}

void CHUDTutorial::update(float dt) {
    TutorialUpdate(dt);
}

void CHUDTutorial::TutorialUpdate(float dt) {
    if (miTutorialStage >= 1 && miTutorialStage <= 3 && !mbTutorialDone) {
        FukiDashiUpdate(dt);
    }
}

void CHUDTutorial::FukiDashiUpdate(float dt) {
    // The flag flips about once a second, so the markers show for one second and are hidden for
    // the next.
    mfBlinkTime += dt;
    if (mfBlinkTime > kBlinkPeriod) {
        mfBlinkTime = 0.0f;
        mbBlink = !mbBlink;
    }
    const CUtil* util = getMyUtil();
    switch (miTutorialStage) {
    case 1:
        // The success limits equal those in ClearCheck_Mission1 and ClearCheck_Mission2, so the
        // guidance ends on the count that clears the stage. Change them together.
        MarkPhases(util->miZapTenCount > 2, util->mpEggList, util->mpTenList, kDotBalloon, 2400);
        break;
    case 2:
        MarkPhases(util->miZapHanaCount > 4, util->mpSeedList, util->mpHanaList, kShrubBalloon, 1500);
        break;
    case 3: {
        // An exact comparison works because kGreatOver is assigned and never calculated. From then
        // on stage 3 does nothing more.
        if (mfGreatTime == kGreatOver) {
            break;
        }
        const int64_t clock = util->miTimer;
        // A pinch takes precedence over the clock branches. If it comes before the request was
        // shown, mbTextPending is still false and the three seconds pass without any text.
        if (mbPinch) {
            mfGreatTime += dt;
            if (mfGreatTime > kGreatSeconds) {
                if (mpGreatLabel != nullptr) {
                    mpGreatLabel->setVisible(false);
                }
                mfGreatTime = kGreatOver;
            }
            // Runs once, on the first step after a pinch that answers the request. The praise
            // grows from nothing over one second, within the three seconds it stays up.
            if (mbTextPending) {
                if (mpPinchLabel != nullptr) {
                    mpPinchLabel->setVisible(false);
                }
                if (mpGreatLabel != nullptr) {
                    mpGreatLabel->setString(UIStringTable::Get(kGreatText));
                    mpGreatLabel->setScale(0.0f);
                    mpGreatLabel->setVisible(true);
                    mpGreatLabel->runAction(eng::ScaleTo::create(1.0f, 1.0f));
                }
                mbTextPending = false;
            }
        } else if (clock >= kPinchAskFrom && clock <= kPinchAskTo) {
            if (mpPinchLabel != nullptr) {
                mpPinchLabel->setVisible(true);
            }
            mbTextPending = true;
        } else if (clock > kPinchGiveUp && mbTextPending) {
            for (eng::Label* label : {mpPinchLabel, mpGreatLabel}) {
                if (label != nullptr) {
                    label->setVisible(false);
                }
            }
            mbTextPending = false;
        }
        break;
    }
    default:
        break;
    }
}

void CHUDTutorial::MarkPhases(bool success, CUnitList* first, CUnitList* second, int secondText,
                              int secondEnd) {
    // The balloon is built after the markers, so its presence also means that every marker exists.
    if (mpBalloon == nullptr) {
        return;
    }
    // Tested before the clock, so reaching the goal ends the guidance in either phase.
    if (success) {
        mbTutorialDone = true;
        HideMarkers();
        RemoveBalloon();
        return;
    }
    const int64_t clock = getMyUtil()->miTimer;
    if (clock <= kFirstPhaseEnd) {
        if (first != nullptr && first->GetCount() > 0) {
            MarkUnits(first);
            // Set again on each step of the first phase, so the second phase changes the text once
            // and then leaves it alone.
            mbTextPending = true;
        }
    } else if (clock <= secondEnd) {
        // Without any unit to point at, markers and balloon stay where they were last drawn.
        if (second != nullptr && second->GetCount() > 0) {
            if (mbTextPending) {
                mpBalloonLabel->setString(UIStringTable::Get(secondText));
                mbTextPending = false;
            }
            MarkUnits(second);
        }
    } else {
        mbTutorialDone = true;
        HideMarkers();
        ShowBalloon(false);
    }
}

// The list must hold at least one unit, since the balloon is placed from marker 0. With three
// units, markers 0 to 2 blink and the other 17 are hidden.
void CHUDTutorial::MarkUnits(CUnitList* list) {
    const int marked = std::min(list->GetCount(), kMarkerCount);
    for (int i = 0; i < kMarkerCount; ++i) {
        if (i < marked) {
            // Markers are moved even while blinked off, so the balloon, which does not blink,
            // keeps following the first unit.
            PointAt(mapMarkers[i], *list->Get(i), mfMarkerOffsetX, mfMarkerOffsetY);
        }
        mapMarkers[i]->setVisible(i < marked && mbBlink);
    }
    const eng::Vec2 marker = mapMarkers[0]->getPosition();
    // Half the stretched width plus 20 puts the whole balloon to the right of the marker. With a
    // stretch of 8 the centre is 116 + 20 = 136 away.
    mpBalloon->setPosition(marker.x + kMiddleRect.size.width * mpBalloonMiddle->getScaleX() / 2.0f + 20.0f,
                           marker.y);
    mpBalloonLabel->setPosition(mpBalloon->getPosition());
}

void CHUDTutorial::HideMarkers() {
    for (eng::Sprite* marker : mapMarkers) {
        if (marker != nullptr) {
            marker->setVisible(false);
        }
    }
}

void CHUDTutorial::ShowBalloon(bool shown) {
    if (mpBalloon != nullptr) {
        mpBalloon->setVisible(shown);
    }
    if (mpBalloonLabel != nullptr) {
        mpBalloonLabel->setVisible(shown);
    }
}

// The nodes leave the world but stay alive through the references held here, so the pointers
// remain valid and FukiDashiCreate will not build a second balloon.
void CHUDTutorial::RemoveBalloon() {
    ShowBalloon(false);
    if (mpBalloon != nullptr) {
        mpBalloon->removeFromParent();
    }
    if (mpBalloonLabel != nullptr) {
        mpBalloonLabel->removeFromParent();
    }
}

// mbTutorialDone is left unchanged, so the markers stay hidden only as long as no further update
// step marks units.
void CHUDTutorial::DeleteFukiDashi() {
    if (miTutorialStage == 1 || miTutorialStage == 2) {
        HideMarkers();
        ShowBalloon(false);
    }
}

} // namespace Verdania
