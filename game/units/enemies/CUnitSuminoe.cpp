// Peepo: bobs around a height of 100 while it flies from one wander point to the next, and drops a bomb
// on a victim it passes within 60 of.
#include "game/units/enemies/CUnitSuminoe.h"

#include "game/services/CUtil.h"
#include "game/units/enemies/CUnitSumi.h"

#include <cmath>

namespace Verdania {

namespace {

void FrameName(char* out, std::size_t n, int /*region*/, int column, int row) {
    CUnitSumi::FamilyFrameName(out, n, 1, column, row);
}

// Its wings beat at a fixed pace whatever its speed.
const TekiClass kPeepo{
    .miKind = 102,
    .mfLife = 100.0f,
    .mfLifeMax = 200.0f,
    .miCellW = 64,
    .miCellH = 64,
    .mpFirstFrame = "sumi01_13.png",
    .mpAnimTables = &CUnitSuminoe::pAnimTables,
    .mpAnimHacks = &CUnitSuminoe::mirgAnimHacks,
    .mpEatList = &CUnitSuminoe::mpSharedEatList,
    .mfAnimSpeedGain = 0.0f,
    .mfAnimSpeedBias = 0.1f,
    .mpFrameName = &FrameName,
};

constexpr VictimScan kScan{100, 1, false, -1.0f, 250000.0f};

} // namespace

CUnitSuminoe::CUnitSuminoe(float x, float y) : CUnitTekiFamily(kPeepo, x, y) {
    CreateShadow(0);
}

CUnitSuminoe::~CUnitSuminoe() = default;

void CUnitSuminoe::FoodScan_TekiSuminoe() {
    ScanVictims(kScan);
}

void CUnitSuminoe::UpdateSpriteTextureSet() {
    UpdateAnimation(0.0f);
}

void CUnitSuminoe::Update(float dt) {
    // Below 100 it climbs, above it sinks, on top of a slow bob.
    const float bob = 0.5f * std::sin(mfAliveTime / 50.0f);
    mfVZ = mfZ > -100.0f ? bob - 0.2f * dt : bob + 0.2f * dt;
    mfZ += mfVZ * dt;

    if (mfLife < 0.0f) {
        DeathBurst(1, mfX, mfY);
        return;
    }
    CUtil* util = getMyUtil();
    FoodScan_TekiSuminoe();

    if (miUnitState == 0) {
        if (Distance2To(mfWanderX, mfWanderY) < 1024.0f || mfAliveTime == 0.0f) {
            WanderAnywhere(550);
        }
        HeadTowards(mfWanderX, mfWanderY);
        if (FoodTargetExists() && Distance2To(mpFoodTarget) < 3600.0f && util->RandInterp(150) == 0) {
            EnterState(2, 4, false);
            HeadTowards(mpFoodTarget->mfX, mpFoodTarget->mfY);
        }
        // It keeps flying while it bombs.
        mfSpeed = 0.5f;
    }
    if (miUnitState == 2) {
        IncrementUnitStateCount(dt);
        if (miUnitStateCount > 100) {
            EnterState(0, 0, false);
        }
        if (FoodTargetExists() && IsAnimalOrPlant(mpFoodTarget->miKindOne) && UnitStateCountEquals(40)) {
            DropBomb();
        }
    }

    WrapAngles();
    MoveAlongHeading(dt);
    FollowShadow(mfX, mfY, 32);
    FaceByQuadrant();
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitSuminoe::LoadAnimations() {
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    CUnitSumi::BuildFamilyAnimations(pAnimTables, mirgAnimHacks);
}

} // namespace Verdania
