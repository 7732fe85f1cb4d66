// SILOrd: drops onto (400, 250) and, while a victim lives, now and then either rains seven Peeps from
// its roof or fires one nuclear bomb high into the air.
#include "game/units/enemies/CUnitMarubiru.h"

#include "engine/scene/Sprite.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/units/enemies/CUnitSumi.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/units/lifecycle/CUnitTama.h"

#include <cstdio>

namespace Verdania {

namespace {

// Region 0 is picture set a (the silo at rest and glowing), region 1 set b (the launch flash).
void FrameName(char* out, std::size_t n, int region, int column, int row) {
    // Set b has four cells to a row, so column 1 of row 1 gives 1 + 1 + 4 = 06.
    if (region == 1) {
        std::snprintf(out, n, "marubiru01b_%02d.png", column + 1 + row * 4);
    } else {
        std::snprintf(out, n, "marubiru01a_%02d.png", column + 1 + row);
    }
}

const TekiClass kSilord{
    .miKind = 116,
    .mfLife = 6000.0f,
    .mfLifeMax = 12000.0f,
    .miCellW = 256,
    .miCellH = 512,
    .mpFirstFrame = "marubiru01a_01.png",
    .mpAnimTables = &CUnitMarubiru::pAnimTables,
    .mpAnimHacks = &CUnitMarubiru::mirgAnimHacks,
    .mpEatList = &CUnitMarubiru::mpSharedEatList,
    .mfAnimSpeedGain = 0.0f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

// The limit is compared as a squared distance: 1500 * 1500 = 2250000.
constexpr VictimScan kScan{50, 1, false, -1.0f, 2250000.0f};
constexpr int kAttackLength = 301;
// Every tick here must stay below kAttackLength, or the attack ends before that Peep is let out.
constexpr int kRainTicks[] = {200, 210, 220, 230, 240, 250, 260};

// Each call advances the generator, so callers keep draws in separate locals: C++ leaves the
// evaluation order of function arguments open.
int R() {
    return getMyUtil()->Rand();
}

// Smoke bursting from the roof 300 up.
void RoofSmoke(float x, float y, int count, float scale) {
    // For draws of zero or more, the sideways speeds run from -5.0 to 4.9 and the spin from -2.0
    // to 2.9. The z speed runs from -9.9 to 0, and negative z is up, so no puff starts downwards.
    for (int i = 0; i < count; ++i) {
        const float vx = static_cast<float>(R() % 100 - 50) / 10.0f;
        const float vy = static_cast<float>(R() % 100 - 50) / 10.0f;
        const float vz = -static_cast<float>(R() % 100) / 10.0f;
        const float spin = static_cast<float>(R() % 50 - 20) / 10.0f;
        CUnitEffect::CreateEffect(304, 12, scale, x, y - 18.0f, -300.0f, 0.0f, vx, vy, vz, spin);
    }
}

} // namespace

CUnitMarubiru::CUnitMarubiru(float x, float y) : CUnitTekiFamily(kSilord, x, y, 400.0f, 250.0f, 250.0f) {}

CUnitMarubiru::~CUnitMarubiru() = default;

void CUnitMarubiru::FoodScan_TekiMarubiru() {
    ScanVictims(kScan);
}

void CUnitMarubiru::UpdateSpriteTextureSet() {
    // A step of zero shows the current frame without advancing it, and goes through the override
    // below, so the scale is applied too.
    UpdateAnimation(0.0f);
}

void CUnitMarubiru::UpdateAnimation(float dt) {
    // The shared update runs first, so the scale set here is the last one the sprite receives in
    // this call.
    CUnitTeki::UpdateAnimation(dt);
    if (mpSprite != nullptr) {
        mpSprite->setScale(mfScale);
    }
}

void CUnitMarubiru::Update(float dt) {
    if (mfLife < 0.0f) {
        BossDeath(mfY - mfZ + 150.0f);
        return;
    }
    // Clears all motion on the first tick, before FlyAndLand begins the descent.
    if (miAliveCount == 0) {
        mfVX = mfVY = mfVZ = mfSpeed = 0.0f;
    }
    // With a cell height of 512 this is -256, so the heights passed on are -22 and -72.
    const float base = static_cast<float>(-miCellH / 2);
    FlyAndLand(dt, base + 234.0f, base + 184.0f);
    FoodScan_TekiMarubiru();

    if (miUnitState == 0) {
        // The result is not needed here, because the attack picture is chosen only at tick 10,
        // once the pattern is known.
        StartAttack();
    }
    if (miUnitState == 2) {
        if (miUnitStateCount >= kAttackLength) {
            EnterState(0, 0, true);
        } else {
            // Pattern 0 rains Peeps under entry 1 and pattern 1 fires the bomb under entry 2.
            // Until this draw miBossPattern still holds the previous attack's value, which has no
            // effect because neither branch acts before tick 200.
            if (UnitStateCountEquals(10)) {
                miBossPattern = R() % 2;
                miAnimIndex = miBossPattern == 0 ? 1 : 2;
                PlayEntry(miAnimIndex, true);
            }
            if (miBossPattern == 0) {
                for (int tick : kRainTicks) {
                    if (!UnitStateCountEquals(tick)) {
                        continue;
                    }
                    Korvel_SoundManager::PlaySound(5);
                    RoofSmoke(mfX, mfY, 10, 0.8f);
                    auto* peep = new CUnitSumi(0.0f, 0.0f);
                    peep->miKindOne = 100;
                    peep->mfLife = 50.0f;
                    peep->mfLifeMax = 100.0f;
                    // x speed first, then y.
                    const float vx = static_cast<float>(R() % 50 - 25) / 15.0f;
                    // Draws of 0 to 49 become -25 to 24, so each speed lies between about -1.67
                    // and 1.6.
                    const float vy = static_cast<float>(R() % 50 - 25) / 15.0f;
                    peep->mfVX = vx;
                    peep->mfVY = vy;
                    peep->mfVZ = -4.0f;
                    // A height below zero puts the Peep in its falling branch, the only place its
                    // three speeds are used. Starting at -4 with a pull of 0.05 per tick, it rises
                    // for about 80 ticks, some 160 higher, before it drops.
                    Release(peep, mfX, mfY + 12.0f, -300.0f);
                }
            } else if (UnitStateCountEquals(200)) {
                // Swaps the looping glow for the launch flash, which plays once.
                miAnimIndex = 3;
                PlayEntry(3, true);
                Korvel_SoundManager::PlaySound(5);
                RoofSmoke(mfX, mfY, 20, 1.2f);
                // Both sideways speeds lie between -0.5 and 0.4, small beside the climb of -4, so
                // the bomb leaves almost straight up.
                const float vx = static_cast<float>(R() % 10 - 5) / 10.0f;
                const float vy = static_cast<float>(R() % 10 - 5) / 10.0f;
                LaunchShot(132, 10, mfX, mfY, -320.0f, vx, vy, -4.0f, 256);
            }
            IncrementUnitStateCount(dt);
        }
    }
    FinishTick(dt, 0.0f);
}

void CUnitMarubiru::LoadAnimations() {
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    // Update picks entries by number, so the order of these pushes is fixed: 0 rest, 1 Peep glow,
    // 2 bomb glow, 3 launch.
    pAnimTables.push_back(NewCellAnimation(0, {{0, 0, 1.0f}}, true));
    // The roof glows while Peeps are readied (1) or while the bomb is readied (2).
    pAnimTables.push_back(NewCellAnimation(0, {{3, 1, 4.0f}, {0, 0, 4.0f}}, true));
    pAnimTables.push_back(NewCellAnimation(0, {{1, 1, 4.0f}, {0, 0, 4.0f}}, true));
    // The cells run backwards through set b, frames 06 down to 01 with 01 shown twice, 7 * 3 = 21
    // ticks in all.
    pAnimTables.push_back(NewCellAnimation(
        1, {{1, 1, 3.0f}, {0, 1, 3.0f}, {3, 0, 3.0f}, {2, 0, 3.0f}, {1, 0, 3.0f}, {0, 0, 3.0f}, {0, 0, 3.0f}},
        false));
    mirgAnimHacks.assign(pAnimTables.size(), 0);
}

} // namespace Verdania
