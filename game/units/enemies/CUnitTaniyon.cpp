// Finister: creeps about the field and, with a victim between 40 and 300 away, stands and fires a fan
// of six rockets over 25 ticks along the diagonal it faces.
#include "game/units/enemies/CUnitTaniyon.h"

#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/units/lifecycle/CUnitTama.h"

#include <cmath>
#include <cstdio>

namespace Verdania {

namespace {

// Region 0 is picture set a (the back views), region 1 set b (the front views).
void FrameName(char* out, std::size_t n, int region, int column, int row) {
    std::snprintf(out, n, "taniyon01%c_%02d.png", region == 1 ? 'b' : 'a', (row / 2) * 6 + column + 1);
}

const TekiClass kFinister{
    .miKind = 112,
    .mfLife = 2500.0f,
    .mfLifeMax = 5000.0f,
    .miCellW = 256,
    .miCellH = 256,
    .mpFirstFrame = "taniyon01a_01.png",
    .mpAnimTables = &CUnitTaniyon::pAnimTables,
    .mpAnimHacks = &CUnitTaniyon::mirgAnimHacks,
    .mpEatList = &CUnitTaniyon::mpSharedEatList,
    .mfAnimSpeedGain = 0.0f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

constexpr VictimScan kScan{100, 1, false, 2500.0f, 250000.0f};

// By facing quadrant: launcher offset, the salvo's middle heading and the rocket picture.
struct Battery {
    float mfDX, mfDY, mfHeading;
    int miAnim;
};
constexpr Battery kBattery[4] = {{-64.0f, 81.0f, -2.355f, 3},
                                 {64.0f, 81.0f, -0.785f, 2},
                                 {64.0f, 113.0f, 0.785f, 1},
                                 {-64.0f, 113.0f, 2.355f, 0}};
// Firing tick and the spread of that rocket about the middle heading.
struct Round {
    int miTick;
    float mfSpread;
};
constexpr Round kSalvo[6] = {{40, -0.3925f},  {45, -0.58875f}, {50, 0.0f},
                             {55, -0.19625f}, {60, 0.3925f},   {65, 0.19625f}};

} // namespace

CUnitTaniyon::CUnitTaniyon(float x, float y) : CUnitTekiFamily(kFinister, x, y) {}

CUnitTaniyon::~CUnitTaniyon() = default;

void CUnitTaniyon::FoodScan_TekiTaniyon() {
    ScanVictims(kScan);
}

void CUnitTaniyon::UpdateSpriteTextureSet() {
    UpdateAnimation(0.0f);
}

void CUnitTaniyon::Update(float dt) {
    if (mfLife < 0.0f) {
        DeathBurst(30, mfX, mfY);
        return;
    }
    CUtil* util = getMyUtil();
    FoodScan_TekiTaniyon();

    if (miUnitState == 0) {
        if (Distance2To(mfWanderX, mfWanderY) < 1024.0f || mfAliveTime == 0.0f) {
            WanderAnywhere(550);
        }
        HeadTowards(mfWanderX, mfWanderY);
        mfSpeed = 0.2f;
        if (FoodTargetExists()) {
            const float d2 = Distance2To(mpFoodTarget);
            if (d2 > 1600.0f && d2 < 90000.0f && util->RandInterp(60) == 0) {
                EnterState(2, 4, true);
                HeadTowards(mpFoodTarget->mfX, mpFoodTarget->mfY);
                mfSpeed = 0.0f;
            }
        }
    }
    if (miUnitState == 2) {
        IncrementUnitStateCount(dt);
        if (miUnitStateCount > 100) {
            EnterState(0, 0, false);
        }
        if (FoodTargetExists()) {
            mfSpeed = 0.0f;
            const Battery& b = kBattery[FacingQuadrant()];
            for (const Round& round : kSalvo) {
                if (!UnitStateCountEquals(round.miTick)) {
                    continue;
                }
                Korvel_SoundManager::PlaySound(5);
                const float heading = b.mfHeading + round.mfSpread;
                CUnitTama* rocket = LaunchShot(130, b.miAnim, mfX + b.mfDX, mfY + b.mfDY, 0.0f,
                                               std::cos(heading), std::sin(heading), 0.0f, 64);
                rocket->mfAngle = heading;
            }
        }
    }

    WrapAngles();
    MoveAlongHeading(dt);
    FaceByQuadrant();
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitTaniyon::LoadAnimations() {
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    // Standing: one cell each, back views in set a, front views in set b.
    pAnimTables.push_back(NewCellAnimation(0, {{0, 1, 1.0f}}, false));
    pAnimTables.push_back(NewCellAnimation(0, {{1, 1, 1.0f}}, false));
    pAnimTables.push_back(NewCellAnimation(1, {{0, 0, 1.0f}}, false));
    pAnimTables.push_back(NewCellAnimation(1, {{0, 2, 1.0f}}, false));
    // Firing: the back views hold their cell; the front views run the launch tubes out and back.
    const auto times = {10.0f, 10.0f, 10.0f, 40.0f, 10.0f, 10.0f, 1.0f};
    pAnimTables.push_back(NewRowAnimation(0, 1, {0, 0, 0, 0, 0, 0, 0}, times, false, false));
    pAnimTables.push_back(NewRowAnimation(0, 1, {1, 1, 1, 1, 1, 1, 1}, times, false, false));
    pAnimTables.push_back(NewRowAnimation(1, 0, {0, 1, 2, 3, 2, 1, 0}, times, false, false));
    pAnimTables.push_back(NewRowAnimation(1, 2, {0, 1, 2, 3, 2, 1, 0}, times, false, false));
    mirgAnimHacks.assign(pAnimTables.size(), 0);
}

} // namespace Verdania
