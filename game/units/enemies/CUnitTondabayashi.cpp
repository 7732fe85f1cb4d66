// U.F.Ahh!: bobs about 150 above the field from one wander point to the next and, over a victim closer
// than 60, drops five bombs as it flies on.
#include "game/units/enemies/CUnitTondabayashi.h"

#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"

#include <cmath>
#include <cstdio>

namespace Verdania {

namespace {

// Flies the saucer: each tick sets its height, ends it if its life is below 0, looks for a victim,
// runs state 0 (wandering) or state 2 (the bombing run), and last moves body, shadow and picture.
// kSaucer holds only the addresses of the class-wide tables, so LoadAnimations can fill them
// later, but it must do so before the first saucer takes its copy of the eat list.
void FrameName(char* out, std::size_t n, int /*region*/, int column, int row) {
    // Cells are numbered from 1, four to a row: column 2 of row 1 gives 2 + 1 + 4 = 7,
    // tondabayashi01_07.png.
    std::snprintf(out, n, "tondabayashi01_%02d.png", column + 1 + row * 4);
}

const TekiClass kSaucer{
    .miKind = 113,
    .mfLife = 2500.0f,
    .mfLifeMax = 5000.0f,
    .miCellW = 256,
    .miCellH = 256,
    .mpFirstFrame = "tondabayashi01_01.png",
    .mpAnimTables = &CUnitTondabayashi::pAnimTables,
    .mpAnimHacks = &CUnitTondabayashi::mirgAnimHacks,
    .mpEatList = &CUnitTondabayashi::mpSharedEatList,
    .mfAnimSpeedGain = 0.0f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

constexpr VictimScan kScan{100, 1, false, -1.0f, 250000.0f};
constexpr int kBombTicks[] = {40, 43, 46, 53, 56};

} // namespace

CUnitTondabayashi::CUnitTondabayashi(float x, float y) : CUnitTekiFamily(kSaucer, x, y) {
    CreateShadow(0);
}

CUnitTondabayashi::~CUnitTondabayashi() = default;

void CUnitTondabayashi::FoodScan_TekiTondabayashi() {
    ScanVictims(kScan);
}

void CUnitTondabayashi::UpdateSpriteTextureSet() {
    UpdateAnimation(0.0f);
}

void CUnitTondabayashi::Update(float dt) {
    // Swings between 110 and 190 above the field, one full swing in about 314 ticks. It is set
    // before the death test so that the burst appears at the current height.
    mfZ = 40.0f * std::sin(mfAliveTime / 50.0f) - 150.0f;
    if (mfLife < 0.0f) {
        DeathBurst(25, mfX, mfY - mfZ);
        return;
    }
    CUtil* util = getMyUtil();
    FoodScan_TekiTondabayashi();

    if (miUnitState == 0) {
        // Distances are compared squared: 1024 stands for 32 and, further down, 3600 for 60.
        if (Distance2To(mfWanderX, mfWanderY) < 1024.0f || mfAliveTime == 0.0f) {
            WanderAnywhere(550);
        }
        // The saucer has no facing: only its heading turns.
        mfAngle = DirectionTo(mfWanderX, mfWanderY);
        mfSpeed = 0.2f;
        if (FoodTargetExists() && Distance2To(mpFoodTarget) < 3600.0f && util->RandInterp(150) == 0) {
            EnterState(2, 1, true);
            mfAngle = DirectionTo(mpFoodTarget->mfX, mpFoodTarget->mfY);
        }
    }
    if (miUnitState == 2) {
        IncrementUnitStateCount(dt);
        if (miUnitStateCount > 100) {
            EnterState(0, 0, true);
        }
        // A victim lost during the run cancels the remaining bombs and sounds, yet the state still
        // lasts until its count passes 100.
        if (FoodTargetExists()) {
            if (UnitStateCountEquals(10) || UnitStateCountEquals(70)) {
                Korvel_SoundManager::PlaySound(0);
            }
            for (int tick : kBombTicks) {
                if (UnitStateCountEquals(tick)) {
                    DropBomb();
                }
            }
        }
    }

    if (mfAngle < 0.0f) {
        mfAngle += 6.28f;
    }
    MoveAlongHeading(dt);
    FollowShadow(mfX, mfY, 256);
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitTondabayashi::LoadAnimations() {
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    pAnimTables.push_back(NewCellAnimation(0, {{0, 0, 1.0f}}, true));
    // The first three frames take 30 and the fourth holds for 40, a span that covers all of
    // kBombTicks, 40 to 56.
    pAnimTables.push_back(NewRowAnimation(0, 1, {0, 1, 2, 3, 2, 1, 0},
                                          {10.0f, 10.0f, 10.0f, 40.0f, 10.0f, 10.0f, 1.0f}, false, false));
    mirgAnimHacks.assign(pAnimTables.size(), 0);
}

} // namespace Verdania
