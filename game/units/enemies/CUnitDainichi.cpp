// Roobix: wanders slowly, picks a victim within 500, walks up to it and, every 61 ticks beside it,
// deals one blow of 100 at tick 40 of the swing.
#include "game/units/enemies/CUnitDainichi.h"

#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

#include <cmath>
#include <cstdio>

namespace Verdania {

namespace {

void FrameName(char* out, std::size_t n, int /*region*/, int column, int row) {
    std::snprintf(out, n, "dainichi01_%02d.png", row * 6 + column + 1);
}

const TekiClass kRoobix{
    .miKind = 110,
    .mfLife = 800.0f,
    .mfLifeMax = 1600.0f,
    .miCellW = 128,
    .miCellH = 128,
    .mpFirstFrame = "dainichi01_01.png",
    .mpAnimTables = &CUnitDainichi::pAnimTables,
    .mpAnimHacks = &CUnitDainichi::mirgAnimHacks,
    .mpEatList = &CUnitDainichi::mpSharedEatList,
    .mfAnimSpeedGain = 0.125f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

constexpr VictimScan kScan{100, 2, false, -1.0f, 250000.0f};

} // namespace

CUnitDainichi::CUnitDainichi(float x, float y) : CUnitTekiFamily(kRoobix, x, y) {}

CUnitDainichi::~CUnitDainichi() = default;

void CUnitDainichi::FoodScan_TekiDainichi(float* out) {
    const float d2 = ScanVictims(kScan);
    if (out != nullptr) {
        *out = d2;
    }
}

void CUnitDainichi::UpdateSpriteTextuureSet() {
    UpdateAnimation(0.0f);
}

void CUnitDainichi::Update(float dt) {
    if (mfLife < 0.0f) {
        DeathBurst(20, mfX, mfY);
        return;
    }
    CUtil* util = getMyUtil();
    FriendScan_SameTekiType(110, nullptr, nullptr);
    FoodScan_TekiDainichi(nullptr);

    if (miUnitState == 0) {
        if (util->RandInterp(300) == 0) {
            miUnitState = 1;
            miAnimIndex = 0;
            PlayEntry(0, false);
        }
        if (Distance2To(mfWanderX, mfWanderY) < 32.0f * 32.0f || mfAliveTime == 0.0f ||
            util->RandInterp(100) == 0 || OutsideWanderArea(620.0f)) {
            WanderAround(300);
        }
        HeadTowards(mfWanderX, mfWanderY);
        mfSpeed = 0.2f;
    }
    if (miUnitState == 1) {
        if (FoodTargetExists()) {
            HeadTowards(mpFoodTarget->mfX, mpFoodTarget->mfY);
            mfSpeed = 0.3f;
            const float d = std::sqrt(Distance2To(mpFoodTarget));
            // The one whose nearest neighbour the other is steps aside 30 ticks in every 100, still
            // facing its victim, so two hunters do not stack on one spot.
            if (FriendTargetExists() && Distance2To(mpFriendTarget) < 64.0f * 64.0f &&
                miAliveCount % 100 < 30) {
                mfAngle = DirectionTo(mpFriendTarget->mfX, mpFriendTarget->mfY) + 3.14f;
            }
            if (d >= 32.0f) {
                if (util->RandInterp(800) == 0) {
                    EnterState(0, 0, false);
                }
            } else {
                EnterState(2, 4, true);
                mfSpeed = 0.0f;
            }
        } else {
            // Without a victim a hunter would walk one way for ever; it goes back to wandering.
            EnterState(0, 0, false);
        }
    }
    if (miUnitState == 2) {
        IncrementUnitStateCount(dt);
        if (FoodTargetExists() && IsAnimalOrPlant(mpFoodTarget->miKindOne)) {
            mfSpeed = 0.0f;
            if (UnitStateCountEquals(40)) {
                Korvel_SoundManager::PlaySound(14);
                Hurt(mpFoodTarget, 100.0f);
                Korvel_SoundManager::PlaySound(12);
                HitSparks(mpFoodTarget, 3, 20.0f);
                if (mpFoodTarget->mfLife < 0.0f) {
                    mpFoodTarget = nullptr;
                }
            }
        }
        if (miUnitStateCount > 60) {
            EnterState(1, 0, true);
        }
    }

    WrapAngles();
    MoveAlongHeading(dt);
    FaceByQuadrant();
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitDainichi::LoadAnimations() {
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    AppendFacingSet(pAnimTables, 0, 0, 1, {0, 1, 2, 3, 4, 5}, {1.0f}, true);
    // The swing skips column 4 of its rows; entries 8-11 repeat 4-7.
    for (int group = 0; group < 2; ++group) {
        AppendFacingSet(pAnimTables, 0, 2, 3, {0, 1, 2, 3, 5}, {10.0f}, false);
    }
    mirgAnimHacks = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
}

} // namespace Verdania
