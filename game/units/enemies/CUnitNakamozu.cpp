// Eblo: wanders the whole field and, with a victim closer than 250, stops and fires a volley of four
// shots of 30 that hit at any distance once begun.
#include "game/units/enemies/CUnitNakamozu.h"

#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/units/lifecycle/CUnitEffect.h"

#include <cmath>
#include <cstdio>

namespace Verdania {

namespace {

// Runs a roaming gunner with two states, wandering (0) and firing (2). Each tick handles death,
// refreshes the nearest friend and the victim, runs the state blocks, and then lets the shared
// steps apply the heading and speed those blocks chose. The blocks are separate ifs in order, so a
// volley begun while wandering counts its first tick at once. Shots are not objects: damage goes
// straight to mpFoodTarget, which the scan, the aim and the hits share.
void FrameName(char* out, std::size_t n, int /*region*/, int column, int row) {
    std::snprintf(out, n, "nakamozu01_%02d.png", row * 6 + column + 1);
}

const TekiClass kEblo{
    .miKind = 111,
    .mfLife = 650.0f,
    .mfLifeMax = 1300.0f,
    .miCellW = 128,
    .miCellH = 128,
    .mpFirstFrame = "nakamozu01_01.png",
    .mpAnimTables = &CUnitNakamozu::pAnimTables,
    .mpAnimHacks = &CUnitNakamozu::mirgAnimHacks,
    .mpEatList = &CUnitNakamozu::mpSharedEatList,
    .mfAnimSpeedGain = 1.0f / 3.0f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

// Both limits are squared distances: 100 * 100 = 10000 and 500 * 500 = 250000.
constexpr VictimScan kScan{100, 1, false, 10000.0f, 250000.0f};
// All four ticks fall within the fifth attack picture, which is held for 50 ticks, from 30 to 80.
constexpr int kShotTicks[] = {40, 45, 50, 55};

} // namespace

CUnitNakamozu::CUnitNakamozu(float x, float y) : CUnitTekiFamily(kEblo, x, y) {}

CUnitNakamozu::~CUnitNakamozu() = default;

void CUnitNakamozu::FoodScan_TekiNakamozu() {
    ScanVictims(kScan);
}

void CUnitNakamozu::UpdateSpriteTextureSet() {
    UpdateAnimation(0.0f);
}

void CUnitNakamozu::Update(float dt) {
    if (mfLife < 0.0f) {
        DeathBurst(20, mfX, mfY);
        return;
    }
    CUtil* util = getMyUtil();
    FriendScan_SameTekiType(111, nullptr, nullptr);
    FoodScan_TekiNakamozu();

    if (miUnitState == 0) {
        // A new point is picked within 32 of the old one (32 * 32 = 1024), and on the first tick
        // whatever the distance.
        if (Distance2To(mfWanderX, mfWanderY) < 1024.0f || mfAliveTime == 0.0f) {
            WanderAnywhere(500);
        }
        HeadTowards(mfWanderX, mfWanderY);
        mfSpeed = 0.4f;
        // The existence test must come first, since the distance reads the victim.
        if (FoodTargetExists() && Distance2To(mpFoodTarget) < 250.0f * 250.0f && util->RandInterp(150) == 0) {
            EnterState(2, 4, true);
            // Turning to the victim replaces the wander heading, so the volley shows the matching
            // facing.
            HeadTowards(mpFoodTarget->mfX, mpFoodTarget->mfY);
            mfSpeed = 0.0f;
        }
    }
    if (miUnitState == 2) {
        IncrementUnitStateCount(dt);
        if (miUnitStateCount > 120) {
            EnterState(0, 0, false);
        }
        // If the victim is lost midway the remaining shots are skipped, but the state still runs
        // until the count passes 120.
        if (FoodTargetExists()) {
            mfSpeed = 0.0f;
            for (int tick : kShotTicks) {
                if (!UnitStateCountEquals(tick)) {
                    continue;
                }
                CUnitBase* victim = mpFoodTarget;
                Korvel_SoundManager::PlaySound(9);
                Hurt(victim, 30.0f);
                Korvel_SoundManager::PlaySound(12);
                const float a = DirectionTo(victim->mfX, victim->mfY);
                // The last two values are a push of length 5 along the line of fire, so sparks fly
                // away from the gunner.
                HitSparks(victim, 20, 20.0f, 5.0f * std::cos(a), 5.0f * std::sin(a));
                // The muzzle flash at the gun of the facing quadrant.
                const int dir = FacingQuadrant();
                const float half = static_cast<float>(miCellW) / 2.0f;
                // Half a cell is 64, so quadrant 0 puts the flash at x - 76, y + 32 and quadrant 2
                // at x + 56, y + 82.
                const float gunX = mfX + (dir == 0 ? -76.0f : dir == 1 ? 76.0f : dir == 2 ? 56.0f : -56.0f);
                const float gunY = mfY + (dir < 2 ? 96.0f : 146.0f) - half;
                CUnitEffect::CreateEffect(292, 2, 1.0f, gunX, gunY, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
                // Cleared only after the sparks have used the victim's position.
                if (victim->mfLife < 0.0f) {
                    mpFoodTarget = nullptr;
                }
                // One shot per tick; leaving the loop also keeps it from going on with a cleared
                // target.
                break;
            }
        }
    }

    WrapAngles();
    MoveAlongHeading(dt);
    FaceByQuadrant();
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitNakamozu::LoadAnimations() {
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    // Entries 0-3 are the walk and 4-7 the volley, which is why the attack enters at 4.
    AppendFacingSet(pAnimTables, 0, 0, 1, {0, 1, 2, 3, 4, 5}, {1.0f}, true);
    AppendFacingSet(pAnimTables, 0, 2, 3, {0, 1, 2, 3, 4, 5}, {5.0f, 5.0f, 10.0f, 10.0f, 50.0f, 1.0f}, false);
    mirgAnimHacks = {1, 1, 1, 1, 0, 0, 0, 0};
}

} // namespace Verdania
