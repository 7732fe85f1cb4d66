// Seeds: the waiting, the family changes food brings, the burst, the room test and germination.
#include "game/units/lifecycle/CUnitSeed.h"

#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/creatures/CUnitKoboreguchi.h"
#include "game/units/creatures/CUnitNawate.h"
#include "game/units/lifecycle/CUnitGrowthRules.h"
#include "game/units/plants/CUnitHana.h"
#include "game/units/plants/CUnitKonohana.h"
#include "game/units/plants/CUnitNGK.h"
#include "game/world/CUnitList.h"

#include <cmath>
#include <cstdio>

namespace Verdania {

namespace {

// Shrub -> Orchard -> Greenroof -> Shrub, and Shrub -> Palm -> Trench -> Shrub, tested in this order.
constexpr CUnitGrowthRules::FamilyChange kSeedChanges[] = {
    {40, true, 2, 42, 38, false, false}, {40, false, 2, 41, 34, false, false},
    {42, true, 4, 43, 42, true, false},  {41, false, 4, 44, 46, true, false},
    {43, true, 4, 40, 30, true, true},   {44, false, 4, 40, 30, true, true},
};

} // namespace

CUnitSeed::CUnitSeed(int ashu, float x, float y) {
    CUnitGrowthRules::StartWaiting(*this, 20, ashu, x, y);
}

CUnitSeed::~CUnitSeed() = default;

// Both the animation and the picture depend on the family that the constructor reads from the
// species row. Without `halfLife` the life values stay as the base class set them.
CUnitSeed* CUnitSeed::CreateSeed(int ashu, float x, float y, bool halfLife, CUnitList* list) {
    auto* seed = new CUnitSeed(ashu, x, y);
    seed->SetSeedAnimation();
    if (halfLife) {
        seed->mfLife = 15.0f;
        seed->mfLifeMax = 30.0f;
    }
    seed->CUnitSpriteDraw();
    if (list != nullptr) {
        list->Add(seed);
    }
    return seed;
}

// Kinds 41 and 44 keep their seed animation at entry 3, the other plant families at entry 1. A
// kind outside these leaves the current animation running.
void CUnitSeed::SetSeedAnimation() {
    const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>* table = nullptr;
    int entry = 1;
    switch (miKindTwo) {
    case 40:
        table = &CUnitHana::pAnimTables;
        break;
    case 42:
        table = &CUnitKonohana::pAnimTables;
        break;
    case 43:
        table = &CUnitNGK::pAnimTables;
        break;
    case 41:
        table = &CUnitNawate::pAnimTables;
        entry = 3;
        break;
    case 44:
        table = &CUnitKoboreguchi::pAnimTables;
        entry = 3;
        break;
    default:
        return;
    }
    CUnitGrowthRules::PlayAnimation(*this, *table, entry);
}

void CUnitSeed::CUnitSpriteDraw() { SettingSeedTexture(); }

void CUnitSeed::SettingSeedTexture() {
    const CharParaRecord& row = getMyChar()->GetRow(miAshu);
    // Read again here because a family change rewrites miAshu but not miColour, and the cell below
    // depends on the colour.
    miColour = row.miColour;
    int cell = 0;
    switch (miKindTwo) {
    case 40:
        // Colour 0 gives cell 5 and colour 2 gives 15, the last of each colour's five cells. On
        // sheet 0 the first is hana01_05.png.
        cell = 5 * (miColour + 1);
        break;
    case 41:
    case 44:
        cell = 21;
        break;
    case 42:
        cell = 10 * miColour + 5;
        break;
    case 43:
        cell = 7;
        break;
    default:
        break;
    }
    // Seeds exist only for the plant families.
    const char* word = (miKindTwo >= 40 && miKindTwo <= 44) ? CUnitGrowthRules::FamilyWord(miKindTwo) : nullptr;
    char name[48];
    if (word != nullptr) {
        std::snprintf(name, sizeof name, "%s0%d_%d%d.png", word, row.miSheet + 1, (cell / 10) % 10, cell % 10);
    }
    // Without a family word the buffer was never filled, so null is passed and an empty picture
    // results.
    CUnitGrowthRules::ShowFloorPicture(*this, word != nullptr ? name : nullptr);
}

// The floor test runs first on each tick, so the wait and the germination work with a valid
// species row. An age of 1000 still waits and 1001 germinates; on that last tick food no longer
// changes the family.
void CUnitSeed::Update(float dt) {
    if (CUnitGrowthRules::OffFloor(*this, 30.0f)) {
        Retire();
        return;
    }
    // Wait calls this after the new family and row are set and the old picture is gone, so both
    // steps see the new family.
    const auto redraw = [this] {
        SetSeedAnimation();
        SettingSeedTexture();
    };
    if (CUnitGrowthRules::Wait(*this, dt, kSeedChanges, redraw, [this] { Burst(); })) {
        Germinate();
    }
}

void CUnitSeed::Burst() {
    // Offsets run from -75 to 74, so a seed at x 400 scatters from 325 to 474. Places are not
    // checked here: a seed landing at x -20 is retired by OffFloor in its own first update. Row 30
    // is also the row the bursting seed itself has just changed to.
    CUnitGrowthRules::Burst(*this, 16, 150, [](float x, float y) {
        // The seed list is being stepped: new seeds wait in the temporary list.
        CreateSeed(30, x, y, true, getMyUtil()->mpTempSeedList);
    });
}

void CUnitSeed::Germinate() {
    float room = 0.0f;
    FriendScan(nullptr, &room);
    // Exactly 0 counts as no room, so a seed right on the edge of a plant's spacing does not grow.
    // GrowUp must run before Retire because it reads the seed's family, row and place.
    if (room > 0.0f && CUnitGrowthRules::InGrowingField(*this)) {
        CUnitGrowthRules::GrowUp(*this);
    }
    Retire();
}

void CUnitSeed::UpdateAnimation(float dt) {
    if (mpAnimState != nullptr) {
        mpAnimState->Update(dt);
    }
}

// Works in squared units: each plant's value is its squared distance minus its squared spacing,
// and the smallest wins. A plant 30 across and 40 down with a squared spacing of 1600 gives
// 2500-1600 = 900, so the answer is 30; with 3600 it gives -1100 and the answer is -1.
void CUnitSeed::FriendScan(CUnitBase*, float* out) {
    CUtil* util = getMyUtil();
    const CharPara* table = getMyChar();
    // 500 squared: the answer when no plant gives a smaller value.
    float best = 250000.0f;
    CUnitList* plants[] = {util->mpHanaList, util->mpKonohanaList, util->mpNawateList, util->mpNGKList,
                           util->mpKoboreguchiList};
    for (CUnitList* list : plants) {
        if (list == nullptr) {
            continue;
        }
        for (CUnitBase* plant : *list) {
            // Plants at half scale or less do not take up room yet.
            if (plant->mfScale <= 0.5f) {
                continue;
            }
            const float dx = plant->mfX - mfX;
            const float dy = plant->mfY - mfY;
            const float value = dx * dx + dy * dy - table->GetRow(plant->miAshu).mfSpacingSq;
            if (value < best) {
                best = value;
            }
        }
        // One plant too close settles the answer, so the remaining lists need no scan.
        if (best < 0.0f) {
            break;
        }
    }
    // A negative value becomes -1 before the root, which would otherwise give NaN.
    if (out != nullptr) {
        *out = best < 0.0f ? -1.0f : std::sqrt(best);
    }
}

void CUnitSeed::LoadAnimations() {}

} // namespace Verdania
