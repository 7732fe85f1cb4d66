// Towerton: drops onto (700, 250) and, while a victim lives, opens its gate now and then to let out
// three Peeps, Peepixes or Peepos at half strength.
#include "game/units/enemies/CUnitGuransyato.h"

#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/units/enemies/CUnitSumi.h"
#include "game/units/enemies/CUnitSuminoe.h"
#include "game/units/enemies/CUnitSumiyoshi.h"

#include <cstdio>

namespace Verdania {

namespace {

// Runs a boss that stands in one place and works as a timed spawner. Update ends early on death;
// otherwise it brings the tower down, refreshes the victim, lets an idle tower start an attack,
// and finishes with the shared tick. The attack is driven by the unit state count alone, which
// sets when sounds play, when the machine kind is drawn and when each machine leaves. The
// animation tables must be loaded first, because the attack plays entry 1.
void FrameName(char* out, std::size_t n, int /*region*/, int column, int row) {
    std::snprintf(out, n, "guransyato01_%02d.png", column + 1 + row * 4);
}

const TekiClass kTowerton{
    .miKind = 115,
    .mfLife = 3000.0f,
    .mfLifeMax = 6000.0f,
    .miCellW = 256,
    .miCellH = 512,
    .mpFirstFrame = "guransyato01_01.png",
    .mpAnimTables = &CUnitGuransyato::pAnimTables,
    .mpAnimHacks = &CUnitGuransyato::mirgAnimHacks,
    .mpEatList = &CUnitGuransyato::mpSharedEatList,
    .mfAnimSpeedGain = 0.0f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

// The last value is a squared distance: 1500 * 1500 = 2250000.
constexpr VictimScan kScan{50, 1, false, -1.0f, 2250000.0f};
// The gate animation lasts 20 + 20 + 20 + 100 + 20 + 20 = 200 ticks, so the attack outlasts it by
// one.
constexpr int kAttackLength = 201;

} // namespace

CUnitGuransyato::CUnitGuransyato(float x, float y)
    : CUnitTekiFamily(kTowerton, x, y, 700.0f, 250.0f, 250.0f) {}

CUnitGuransyato::~CUnitGuransyato() = default;

void CUnitGuransyato::FoodScan_TekiGuransyato() {
    ScanVictims(kScan);
}

void CUnitGuransyato::UpdateSpriteTextureSet() {
    UpdateAnimation(0.0f);
}

void CUnitGuransyato::Update(float dt) {
    if (mfLife < 0.0f) {
        BossDeath(mfY + mfZ + 150.0f);
        return;
    }
    if (mfAliveTime == 0.0f) {
        mfVX = mfVY = mfVZ = mfSpeed = 0.0f;
    }
    // With a cell height of 512 this is -256, so the two heights passed on are -36 and -56.
    const float gate = static_cast<float>(-miCellH / 2);
    FlyAndLand(dt, gate + 220.0f, gate + 200.0f);
    FoodScan_TekiGuransyato();

    if (miUnitState == 0 && StartAttack()) {
        miAnimIndex = 1;
        PlayEntry(1, true);
    }
    if (miUnitState == 2) {
        if (miUnitStateCount >= kAttackLength) {
            EnterState(0, 0, true);
        } else {
            if (UnitStateCountEquals(40) || UnitStateCountEquals(160)) {
                Korvel_SoundManager::PlaySound(0);
            }
            // The kind is drawn once, before the first release at 80, so all three machines of an
            // attack match.
            if (UnitStateCountEquals(70)) {
                miBossPattern = getMyUtil()->Rand() % 3;
            }
            // The gate stands open from tick 60 to 160, so all three releases must fall inside
            // that span.
            if (UnitStateCountEquals(80) || UnitStateCountEquals(100) || UnitStateCountEquals(120)) {
                CUnitTeki* m = nullptr;
                if (miBossPattern == 0) {
                    m = new CUnitSumi(0.0f, 0.0f);
                } else if (miBossPattern == 1) {
                    m = new CUnitSumiyoshi(0.0f, 0.0f);
                } else {
                    m = new CUnitSuminoe(0.0f, 0.0f);
                }
                m->mfLife = m->mfLifeMax * 0.5f;
                Release(m, mfX - 42.0f, mfY - 42.0f, 0.0f);
            }
            // Counting comes last, so the steps above work with the count left by the previous
            // tick.
            IncrementUnitStateCount(dt);
        }
    }
    FinishTick(dt, 0.0f);
}

void CUnitGuransyato::LoadAnimations() {
    // A second run would append the victim kinds and both entries again.
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    pAnimTables.push_back(NewCellAnimation(0, {{1, 0, 1.0f}}, true));
    // The gate opens, stays open for 100 ticks while the machines come out, and closes.
    pAnimTables.push_back(NewCellAnimation(
        0, {{1, 0, 20.0f}, {2, 0, 20.0f}, {3, 0, 20.0f}, {0, 1, 100.0f}, {1, 1, 20.0f}, {2, 1, 20.0f}},
        false));
    // Must follow the pushes, since it makes one flag per entry.
    mirgAnimHacks.assign(pAnimTables.size(), 0);
}

} // namespace Verdania
