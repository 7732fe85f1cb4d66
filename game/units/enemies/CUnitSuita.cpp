// Richmond: walks to the nearest egg within 500 and hits it for 10 every 20 ticks; an egg of 15 life
// breaks at the second hit and never hatches.
#include "game/units/enemies/CUnitSuita.h"

#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

#include <cmath>
#include <cstdio>

namespace Verdania {

namespace {

// Runs a hunter that moves through three states: wandering (0), approaching (1) and crushing (2).
// The scan comes before the state blocks and fills mpFoodTarget, which each block checks before
// reading. The blocks are separate ifs in ascending order, so one tick can carry the unit from
// sighting an egg to starting on it when it is already close. Movement, facing and picture come
// last and use the heading and speed the blocks left behind.
void FrameName(char* out, std::size_t n, int /*region*/, int column, int row) {
    std::snprintf(out, n, "suita01_%02d.png", column + 1 + row * 4);
}

const TekiClass kRichmond{
    .miKind = 103,
    .mfLife = 75.0f,
    .mfLifeMax = 150.0f,
    .miCellW = 64,
    .miCellH = 64,
    .mpFirstFrame = "suita01_01.png",
    .mpAnimTables = &CUnitSuita::pAnimTables,
    .mpAnimHacks = &CUnitSuita::mirgAnimHacks,
    .mpEatList = &CUnitSuita::mpSharedEatList,
    .mfAnimSpeedGain = 0.0f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

// Only animals and plants are kept, so with eggs as its victims it looks again every tick.
constexpr VictimScan kScan{100, 1, true, -1.0f, 250000.0f};

} // namespace

CUnitSuita::CUnitSuita(float x, float y) : CUnitTekiFamily(kRichmond, x, y) {}

CUnitSuita::~CUnitSuita() = default;

void CUnitSuita::FoodScan_TekiSuita() {
    ScanVictims(kScan);
}

void CUnitSuita::UpdateSpriteTextureSet() {
    UpdateAnimation(0.0f);
}

void CUnitSuita::Update(float dt) {
    if (mfLife < 0.0f) {
        DeathBurst(10, mfX, mfY);
        return;
    }
    CUtil* util = getMyUtil();
    FriendScan_SameTekiType(103, nullptr, nullptr);
    FoodScan_TekiSuita();

    if (miUnitState == 0) {
        if (FoodTargetExists()) {
            // The wander heading and speed are still set below on this tick, but the approach
            // block then overwrites them.
            miUnitState = 1;
            miAnimIndex = 0;
        }
        if (Distance2To(mfWanderX, mfWanderY) < 1024.0f || util->RandInterp(500) == 0 ||
            util->RandInterp(100) == 0 || OutsideWanderArea(570.0f)) {
            WanderAround(600);
        }
        HeadTowards(mfWanderX, mfWanderY);
        mfSpeed = 0.6f;
    }
    if (miUnitState == 1) {
        if (!FoodTargetExists()) {
            miUnitState = 0;
        } else {
            HeadTowards(mpFoodTarget->mfX, mpFoodTarget->mfY);
            mfSpeed = 0.4f;
            // For 8 ticks in every 50 a unit within 32 of its friend turns half a circle away from
            // it, so two hunters do not settle on one spot. This must follow HeadTowards, which
            // would otherwise undo the turn.
            if (FriendTargetExists() && Distance2To(mpFriendTarget) < 1024.0f && miAliveCount % 50 < 8) {
                mfAngle = DirectionTo(mpFriendTarget->mfX, mpFriendTarget->mfY) + 3.14f;
            }
            // Squared distance, so the crushing starts within 10 of the egg.
            if (Distance2To(mpFoodTarget) < 100.0f) {
                EnterState(2, 0, true);
                mfSpeed = 0.0f;
            }
        }
    }
    if (miUnitState == 2) {
        IncrementUnitStateCount(dt);
        // The count passes 40 after two hits; a surviving egg is then approached afresh through
        // states 0 and 1.
        if (miUnitStateCount > 40) {
            miUnitState = 0;
            ResetUnitStateCount();
        }
        if (FoodTargetExists()) {
            mfSpeed = 0.0f;
            if (UnitStateCountModulus(20)) {
                Hurt(mpFoodTarget, 10.0f);
                Korvel_SoundManager::PlaySound(12);
                HitSparks(mpFoodTarget, 3, 20.0f);
            }
            // Life must fall below zero: 15 goes to 5 and then -5, while 20 would reach exactly 0
            // and need a third hit.
            if (mpFoodTarget->mfLife < 0.0f) {
                // Crushed: the egg ends here and never hatches.
                HitSparks(mpFoodTarget, 10, 15.0f);
                // Retired only after the sparks have used its position; the pointer is then
                // dropped so later ticks do not read it.
                mpFoodTarget->Retire();
                mpFoodTarget = nullptr;
                EnterState(0, 0, false);
            }
        }
    }

    WrapAngles();
    MoveAlongHeading(dt);
    FaceByQuadrant();
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitSuita::LoadAnimations() {
    if (!pAnimTables.empty()) {
        return;
    }
    // Kind 21 is the one victim kind listed, so animals and plants are never hunted.
    mpSharedEatList.push_back(21);
    // One set of walking pictures serves all states, so crushing also enters at entry 0.
    AppendFacingSet(pAnimTables, 0, 0, 2, {0, 1, 2, 3}, {10.0f}, true);
    mirgAnimHacks.assign(pAnimTables.size(), 0);
}

} // namespace Verdania
