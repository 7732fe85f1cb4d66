// Peep: walks straight at the nearest animal or plant anywhere on the field and pecks it for 5; when a
// boss drops it, it falls under gravity and walks once it has landed.
#include "game/units/enemies/CUnitSumi.h"

#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

#include <cstdio>
#include <limits>

namespace Verdania {

namespace {

void FrameName(char* out, std::size_t n, int /*region*/, int column, int row) {
    CUnitSumi::FamilyFrameName(out, n, 0, column, row);
}

const TekiClass kPeep{
    .miKind = 100,
    .mfLife = 50.0f,
    .mfLifeMax = 100.0f,
    .miCellW = 64,
    .miCellH = 64,
    .mpFirstFrame = "sumi01_01.png",
    .mpAnimTables = &CUnitSumi::pAnimTables,
    .mpAnimHacks = &CUnitSumi::mirgAnimHacks,
    .mpEatList = &CUnitSumi::mpSharedEatList,
    .mfAnimSpeedGain = 1.0f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

// No squared distance is below zero or above the largest float, so these limits shut out no victim
// by range.
constexpr VictimScan kScan{100, 1, true, -1.0f, std::numeric_limits<float>::max()};

} // namespace

CUnitSumi::CUnitSumi(float x, float y) : CUnitTekiFamily(kPeep, x, y) {
    CreateShadow(0);
}

CUnitSumi::~CUnitSumi() = default;

void CUnitSumi::FamilyFrameName(char* out, std::size_t n, int c, int column, int row) {
    // Each family member owns two rows of six cells: member 1 starts at 13 and member 2 at 25. A
    // row above 1 would run into the next member's pictures.
    std::snprintf(out, n, "sumi01_%02d.png", (row + 2 * c) * 6 + column + 1);
}

void CUnitSumi::BuildFamilyAnimations(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& anims,
                                      std::vector<int>& hacks) {
    // Entries 4-7 and 8-11 repeat 0-3: the family has no separate attack pictures.
    for (int group = 0; group < 3; ++group) {
        AppendFacingSet(anims, 0, 0, 1, {0, 1, 2, 3}, {1.0f}, true);
    }
    // Flags every entry as following the speed; how strongly is left to the gain and bias in each
    // member's TekiClass.
    hacks.assign(anims.size(), 1);
}

void CUnitSumi::FoodScan_Teki() {
    ScanVictims(kScan);
}

void CUnitSumi::UpdateSpriteTextureSet() {
    UpdateAnimation(0.0f);
}

void CUnitSumi::Update(float dt) {
    if (mfLife < 0.0f) {
        if (mfZ < 0.0f) {
            mbLanded = true;
        }
        DeathBurst(5, mfX, mfY);
        return;
    }
    CUtil* util = getMyUtil();
    FriendScan_SameTekiType(100, nullptr, nullptr);
    FoodScan_Teki();

    if (miUnitState == 0) {
        // Wandering lasts one tick: the Peep is always after a victim when there is one.
        miUnitState = 1;
        if (Distance2To(mfWanderX, mfWanderY) < 1024.0f || util->RandInterp(500) == 0 ||
            util->RandInterp(100) == 0 || OutsideWanderArea(570.0f)) {
            WanderAround(300);
        }
        HeadTowards(mfWanderX, mfWanderY);
        mfSpeed = 0.08f;
    }
    if (miUnitState == 1) {
        if (FoodTargetExists()) {
            HeadTowards(mpFoodTarget->mfX, mpFoodTarget->mfY);
            mfSpeed = 0.4f;
            // A fresh draw each tick, so the steps away from a friend closer than 32 come
            // scattered, not in one run.
            if (FriendTargetExists() && Distance2To(mpFriendTarget) < 1024.0f && util->Rand() % 50 < 8) {
                mfAngle = DirectionTo(mpFriendTarget->mfX, mpFriendTarget->mfY) + 3.14f;
            }
            if (Distance2To(mpFoodTarget) < 100.0f) {
                miUnitState = 2;
                ResetUnitStateCount();
                mfSpeed = 0.0f;
            }
        } else {
            // Nothing to hunt: back to picking wander points rather than walking one way for ever.
            miUnitState = 0;
            ResetUnitStateCount();
        }
    }
    if (miUnitState == 2) {
        IncrementUnitStateCount(dt);
        if (FoodTargetExists()) {
            // Something else may have killed the victim during the wait, so it is dropped before
            // its kind and distance are looked at.
            if (mpFoodTarget->mfLife < 0.0f) {
                mpFoodTarget = nullptr;
            } else if (IsAnimalOrPlant(mpFoodTarget->miKindOne) && Distance2To(mpFoodTarget) < 100.0f) {
                mfSpeed = 0.0f;
                // The state ends once the count passes 20, so the peck comes near its end, and a
                // victim that has moved 10 or more away by then is spared.
                if (UnitStateCountEquals(19)) {
                    Korvel_SoundManager::PlaySound(19);
                    Hurt(mpFoodTarget, 5.0f);
                    HitSparks(mpFoodTarget, 3, 20.0f);
                }
            }
        }
        if (miUnitStateCount > 20) {
            miUnitState = 0;
            ResetUnitStateCount();
        }
    }

    WrapAngles();
    if (mfZ < 0.0f) {
        // Dropped by a boss: it falls instead of walking.
        mfVZ += 0.05f * dt;
        mfZ += mfVZ * dt;
        if (mfZ > 0.0f) {
            // Exactly 0 is what sends the next tick into the walking branch, and what the landing
            // test below accepts.
            mfZ = 0.0f;
            mfVZ = 0.0f;
        }
        mfX += mfVX * dt;
        mfY += mfVY * dt;
    } else {
        MoveAlongHeading(dt);
    }
    if (!mbLanded) {
        // Between -10 and 0 the shadow is neither moved nor removed. It goes at touchdown, and
        // mbLanded keeps this block from running again.
        if (mfZ < -10.0f) {
            FollowShadow(mfX, mfY, 32);
        } else if (mfZ >= 0.0f) {
            mbLanded = true;
            RemoveShadow();
        }
    }
    FaceByQuadrant();
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitSumi::LoadAnimations() {
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    BuildFamilyAnimations(pAnimTables, mirgAnimHacks);
}

} // namespace Verdania
