// AwfulTower: drops onto (400, 170) and sweeps a beam that burns every animal and plant within 20 of its
// aim point, the aim spiralling in on the victim; from its first minute on it leaps about when idle.
#include "game/units/enemies/CUnitTutenkaku.h"

#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/world/CUnitList.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace Verdania {

namespace {

// One picture for every cell: only its position changes.
void FrameName(char* out, std::size_t n, int, int, int) {
    // Runs the tower's round of standing, leaping and burning. Update moves the body first, then
    // lets an idle tower start an attack, which fires in that same tick. Leaps need state 0 and
    // attacks need the ground, so the two cannot overlap. Beam keeps its aim point in mfWanderX
    // and mfWanderY, which carry it from tick to tick, and shows itself through short-lived
    // effects made anew each time.
    std::snprintf(out, n, "tutenkaku01.png");
}

const TekiClass kAwfulTower{
    .miKind = 114,
    .mfLife = 7500.0f,
    .mfLifeMax = 15000.0f,
    .miCellW = 256,
    .miCellH = 512,
    .mpFirstFrame = "tutenkaku01.png",
    .mpAnimTables = &CUnitTutenkaku::pAnimTables,
    .mpAnimHacks = &CUnitTutenkaku::mirgAnimHacks,
    .mpEatList = &CUnitTutenkaku::mpSharedEatList,
    .mfAnimSpeedGain = 0.0f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

constexpr VictimScan kScan{100, 1, false, -1.0f, 250000.0f};
// Counts 0 to 200 fire the beam; the tick that finds 201 goes back to state 0 instead.
constexpr int kAttackLength = 201;

int R() {
    return getMyUtil()->Rand();
}

} // namespace

CUnitTutenkaku::CUnitTutenkaku(float x, float y)
    : CUnitTekiFamily(kAwfulTower, x, y, 400.0f, 170.0f, 550.0f) {}

CUnitTutenkaku::~CUnitTutenkaku() = default;

void CUnitTutenkaku::FoodScan_TekiTutenkaku() {
    ScanVictims(kScan);
}

void CUnitTutenkaku::Update(float dt) {
    if (mfLife < 0.0f) {
        BossDeath(mfY + mfZ + 180.0f);
        return;
    }
    if (miAliveCount > 3600 && AliveCountModulus(500) && miUnitState == 0) {
        // A leap of about 280 towards a point drawn on the field, landing some 140 ticks later.
        mfZ = -1.0f;
        // FlyAndLand moves mfZ only below 0, hence the start at -1. Under 0.1 of gravity per tick
        // the tower is down again after about 142 ticks, having covered 2 a tick, some 284, unless
        // the field's edge stops it. The drawn point sets only the direction, not the landing
        // place.
        mfVZ = -7.0f;
        const float tx = static_cast<float>(100 + R() % 600);
        const float ty = static_cast<float>(200 + R() % 300);
        const float a = DirectionTo(tx, ty);
        mfVX = 2.0f * std::cos(a);
        mfVY = 2.0f * std::sin(a);
    }
    FlyAndLand(dt, -50.0f, 50.0f);
    FoodScan_TekiTutenkaku();

    if (miUnitState == 0) {
        StartAttack();
    }
    if (miUnitState == 2) {
        if (miUnitStateCount >= kAttackLength) {
            miUnitState = 0;
            ResetUnitStateCount();
        } else {
            // Beam has to come before the count moves on: it draws a new starting aim only while
            // mfUnitStateTime is still 0.
            Beam(dt);
            IncrementUnitStateCount(dt);
        }
    }
    FinishTick(dt, -10.0f);
}

void CUnitTutenkaku::Beam(float dt) {
    const float muzzleX = mfX - 20.0f;
    const float muzzleY = mfY + 222.0f;
    // Without a victim the aim stays where it was and the beam goes on burning that spot.
    if (FoodTargetExists()) {
        if (mfUnitStateTime == 0.0f) {
            const float ax = mpFoodTarget->mfX + static_cast<float>(R() % 300 - 150);
            const float ay = mpFoodTarget->mfY + static_cast<float>(R() % 300 - 150);
            mfWanderX = ax;
            mfWanderY = ay;
        }
        // Not straight at the victim but 1.256 off it, so the aim spirals in.
        const float a = std::atan2(mpFoodTarget->mfY - mfWanderY, mpFoodTarget->mfX - mfWanderX) + 1.256f;
        // Of the 4 moved per tick about 1.2 closes in and 3.8 goes round. At dt 1 the aim ends up
        // circling a still victim at about 6.5, well inside the burn radius of 20.
        mfWanderX += 4.0f * dt * std::cos(a);
        mfWanderY += 4.0f * dt * std::sin(a);
    }
    if (AliveCountModulus(10)) {
        Korvel_SoundManager::PlaySound(27);
    }
    const float dx = mfWanderX - muzzleX;
    const float dy = mfWanderY - muzzleY;
    // One 64-wide cell is stretched from muzzle to aim and centred between them: a beam 320 long
    // gets scale 5. Type 4 has a scale rate of 0, which keeps that length, and a life of one tick.
    CUnitEffect::CreateEffect(294, 4, std::sqrt(dx * dx + dy * dy) / 64.0f, (muzzleX + mfWanderX) / 2.0f,
                              (muzzleY + mfWanderY) / 2.0f, 0.0f, std::atan2(-dy, -dx), 0.0f, 0.0f, 0.0f,
                              0.0f);
    const bool sparkTick = miUnitStateCount % 3 == 0;
    if (sparkTick) {
        for (int i = 0; i < 3; ++i) {
            const float sx = mfWanderX + static_cast<float>(R() % 20 - 10);
            const float sy = mfWanderY + static_cast<float>(R() % 20 - 10);
            CUnitEffect::CreateEffect(293, 3, 1.3f, sx, sy, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        }
    }
    CUtil* util = getMyUtil();
    std::vector<CUnitBase*> near;
    for (int kind : mvEatKinds) {
        auto it = util->mKindListMap.find(kind);
        if (it == util->mKindListMap.end() || it->second == nullptr) {
            continue;
        }
        // The beam burns whatever is under it, the victim or not.
        it->second->Near(mfWanderX, mfWanderY, 400.0f, near);
        for (CUnitBase* unit : near) {
            const float ux = unit->mfX - mfWanderX;
            const float uy = unit->mfY - mfWanderY;
            // 400 is 20 squared and the edge counts as outside: a unit 12 across and 16 up gives
            // 144 + 256 = 400 and is skipped.
            if (ux * ux + uy * uy >= 400.0f) {
                continue;
            }
            Hurt(unit, 2.0f * dt);
            Korvel_SoundManager::PlaySound(12);
            if (sparkTick) {
                HitSparks(unit, 3, 20.0f);
            }
        }
    }
}

void CUnitTutenkaku::LoadAnimations() {
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    pAnimTables.push_back(NewCellAnimation(0, {{0, 0, 1.0f}}, true));
    mirgAnimHacks.assign(pAnimTables.size(), 0);
}

} // namespace Verdania
