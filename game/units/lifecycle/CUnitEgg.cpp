// Eggs: the waiting, the family changes food brings, the burst and hatching.
#include "game/units/lifecycle/CUnitEgg.h"

#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/creatures/CUnitGamou.h"
#include "game/units/creatures/CUnitTamatukuri.h"
#include "game/units/creatures/CUnitTen.h"
#include "game/units/creatures/CUnitTenRed.h"
#include "game/units/creatures/CUnitThirteen.h"
#include "game/units/creatures/CUnitZusi.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/units/lifecycle/CUnitGrowthRules.h"
#include "game/world/CUnitList.h"

#include <cstdio>

namespace Verdania {

namespace {

// Dot -> Oozy -> Headram -> Dot, and Dot -> Ellyps -> Rex -> Dot, tested in this order. Rawberry eggs
// never change.
constexpr CUnitGrowthRules::FamilyChange kEggChanges[] = {
    {30, true, 1, 31, 6, false, false},  {30, false, 2, 32, 10, false, false},
    {31, true, 2, 33, 14, true, false},  {32, false, 4, 34, 22, true, false},
    {34, false, 4, 30, 0, true, true},   {33, true, 4, 30, 0, true, true},
};

// Takes an egg from laying to hatching, with the shared rules left to CUnitGrowthRules. CreateEgg
// builds, dresses and lists an egg; Update then hands Wait the change table and two callbacks, one
// to redraw and one to burst, and hatches the egg when Wait returns true. The look is derived from
// miKindTwo and miAshu, so code that alters either has to call SetEggAnimation and
// SettingEggTexture again.
constexpr int kMotherHeadramRow = 19;
constexpr int kHeadramRow = 14;

} // namespace

CUnitEgg::CUnitEgg(int ashu, float x, float y) {
    CUnitGrowthRules::StartWaiting(*this, 21, ashu, x, y);
    // The swap comes after StartWaiting, which still receives row 19; from here on the egg counts
    // as row 14, and SettingEggTexture reads that row.
    if (ashu == kMotherHeadramRow) {
        miAshu = kHeadramRow;
    }
    mfLife = 15.0f;
    mfLifeMax = 30.0f;
}

CUnitEgg::~CUnitEgg() = default;

CUnitEgg* CUnitEgg::CreateEgg(int ashu, float x, float y, CUnitList* list) {
    auto* egg = new CUnitEgg(ashu, x, y);
    egg->SetEggAnimation();
    egg->CUnitSpriteDraw();
    // With a null list the egg is returned unlisted, and placing it is left to the caller.
    if (list != nullptr) {
        list->Add(egg);
    }
    return egg;
}

void CUnitEgg::SetEggAnimation() {
    const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>* table = nullptr;
    // Kinds 30 and 35 have their egg at entry 18 of the creature's table, the other four at 6. An
    // unknown kind returns with the current animation untouched.
    int entry = 6;
    switch (miKindTwo) {
    case 30:
        table = &CUnitTen::pAnimTables;
        entry = 18;
        break;
    case 35:
        table = &CUnitTenRed::pAnimTables;
        entry = 18;
        break;
    case 31:
        table = &CUnitTamatukuri::pAnimTables;
        break;
    case 32:
        table = &CUnitThirteen::pAnimTables;
        break;
    case 33:
        table = &CUnitZusi::pAnimTables;
        break;
    case 34:
        table = &CUnitGamou::pAnimTables;
        break;
    default:
        return;
    }
    CUnitGrowthRules::PlayAnimation(*this, *table, entry);
}

void CUnitEgg::CUnitSpriteDraw() { SettingEggTexture(); }

void CUnitEgg::SettingEggTexture() {
    const CharParaRecord& row = getMyChar()->GetRow(miAshu);
    miColour = row.miColour;
    // Eggs exist only for the animal families.
    const char* word = (miKindTwo >= 30 && miKindTwo <= 35) ? CUnitGrowthRules::FamilyWord(miKindTwo) : nullptr;
    char name[48];
    // Sheets count from 0 in the row but from 1 in the file name, so miSheet 2 gives 03 after the
    // word. name is filled only when word is set, hence the same test again below.
    if (word != nullptr) {
        std::snprintf(name, sizeof name, "%s0%d%s_17.png", word, row.miSheet + 1,
                      CUnitGrowthRules::SheetInfix(miKindTwo));
    }
    CUnitGrowthRules::ShowFloorPicture(*this, word != nullptr ? name : nullptr);
}

void CUnitEgg::Update(float dt) {
    if (CUnitGrowthRules::OffFloor(*this, 20.0f)) {
        Retire();
        return;
    }
    const auto redraw = [this] {
        SetEggAnimation();
        SettingEggTexture();
    };
    if (CUnitGrowthRules::Wait(*this, dt, kEggChanges, redraw, [this] { Burst(); })) {
        Hatch();
    }
}

void CUnitEgg::Burst() {
    CUnitGrowthRules::Burst(*this, 12, 60, [](float x, float y) {
        // The egg list is being stepped: new eggs wait in the temporary list.
        CreateEgg(0, x, y, getMyUtil()->mpTempEggList);
    });
}

void CUnitEgg::Hatch() {
    // An egg outside the growing field is retired with neither creature nor sound. GrowUp has to
    // come before Retire because it works from this egg.
    if (CUnitGrowthRules::InGrowingField(*this)) {
        Korvel_SoundManager::PlaySound(23);
        CUnitGrowthRules::GrowUp(*this);
        CUnitEffect::CreateEffect(290, 0, 0.1f, mfX, mfY + 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    Retire();
}

void CUnitEgg::UpdateAnimation(float dt) {
    if (mpAnimState != nullptr) {
        mpAnimState->Update(dt);
    }
}

// Nothing to load: eggs play entries of the creatures' own tables, which must be filled before an
// egg is made.
void CUnitEgg::LoadAnimations() {}

} // namespace Verdania
