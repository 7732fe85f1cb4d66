// The Greenroof trees: the enemy watch and the Rawberry fruit on top of the plant life.
#include "game/units/plants/CUnitNGK.h"

#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/creatures/CUnitTenRed.h"
#include "game/units/lifecycle/CUnitEgg.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/world/CUnitList.h"

#include <cmath>
#include <cstdio>

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitNGK::pAnimTables;

namespace {

constexpr float kWatchRangeSq = 250000.0f;
constexpr int kRawberryEggEntry = 18;
const eng::Rect kTreeDrawRect{3, 0, 124, 111};
const eng::Rect kTreeHitRect{54, 80, 20, 22};

std::string TreeFrame(int ashu) {
    char name[24];
    std::snprintf(name, sizeof(name), "ngk0%d_01.png", getMyChar()->GetRow(ashu).miSheet + 1);
    return name;
}

} // namespace

CUnitNGK::CUnitNGK(int ashu, float x, float y) : CUnitPlant(43, ashu, x, y, TreeFrame(ashu), pAnimTables) {
    miCellW = 128;
    miCellH = 128;
    mDrawRect = kTreeDrawRect;
    mHitRect = kTreeHitRect;
}

CUnitNGK::~CUnitNGK() = default;

void CUnitNGK::LoadAnimations() {
    LoadPlantAnimations(pAnimTables, {{{0, 0}}, {{6, 0}}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}}, 6.0f);
}

void CUnitNGK::Watch() {
    TekiScan();
    TekiDetecti();
}

void CUnitNGK::TekiScan() {
    // The draw comes first in every tick, so the random sequence does not depend on the target.
    const bool draw = getMyUtil()->RandInterp(100) == 0;
    if (!draw && miAliveCount != 0 && TekiTargetExists()) {
        return;
    }
    mpTekiTarget = nullptr;
    CUnitList* enemies = getMyUtil()->mpEnemyList;
    if (enemies == nullptr) {
        return;
    }
    // Peepo and U.F.Ahh! fly: fruit on the ground cannot reach them.
    mpTekiTarget = enemies->Nearest(mfX, mfY, kWatchRangeSq, [](const CUnitBase* u, float) {
        return u->miKindOne != 113 && u->miKindOne != 102;
    });
}

void CUnitNGK::TekiDetecti() {
    if (mpTekiTarget == nullptr) {
        return;
    }
    const float dx = mpTekiTarget->mfX - mfX;
    const float dy = mpTekiTarget->mfY - mfY;
    mfAngle = std::atan2(dy, dx);
    if (dx * dx + dy * dy >= kWatchRangeSq || mpTekiTarget->miAlive != 1 || mfScale < 1.0f) {
        return;
    }
    CUtil* util = getMyUtil();
    if (util->RandInterp(miAshu == 43 ? 200 : 60) != 0) {
        return;
    }
    // Greenspoof bears Red Rawberries; Greendoof pays half the usual life for a fruit.
    const int eggRow = miAshu == 43 ? 5 : 4;
    const float cost = miAshu == 44 ? 10.0f : 20.0f;
    const float x = mfX + static_cast<float>(util->Rand() % 40 - 20);
    const float y = mfY + static_cast<float>(util->Rand() % 40 - 20);
    auto* fruit = new CUnitEgg(eggRow, x, y);
    fruit->miAlive = 1;
    fruit->miKindOne = 21;
    fruit->miKindTwo = 35;
    fruit->mfAngle = 0.0f;
    fruit->miCellW = 64;
    fruit->miCellH = 64;
    fruit->mDrawRect = eng::Rect(25, 29, 18, 26);
    fruit->mHitRect = eng::Rect(26, 35, 12, 17);
    const auto& berry = CUnitTenRed::pAnimTables;
    if (kRawberryEggEntry < static_cast<int>(berry.size())) {
        fruit->mpAnimState->ChangeAnimation(berry[kRawberryEggEntry]);
    }
    fruit->CUnitSpriteDraw();
    // The egg list has been stepped already in this tick, so the fruit joins it at once.
    util->mpEggList->Add(fruit);
    mfLife -= cost;
}

void CUnitNGK::DressSeed(CUnitSeed* seed) {
    seed->miCellW = 128;
    seed->miCellH = 128;
    Korvel_Lib::Korvel_SpriteAnimation* entry = Entry(1);
    if (entry != nullptr) {
        seed->mTexRect = eng::Rect(128.0f * static_cast<float>(entry->GetCol(0)),
                                   128.0f * static_cast<float>(entry->GetRow(0)), 128, 128);
    }
    seed->mHitRect = mHitRect;
    seed->mDrawRect = mDrawRect;
}

} // namespace Verdania
