// Peepix: wanders the field and, with a victim between 40 and 300 away, stops and fires one rocket
// along the diagonal it faces.
#include "game/units/enemies/CUnitSumiyoshi.h"

#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/units/enemies/CUnitSumi.h"
#include "game/units/lifecycle/CUnitTama.h"

namespace Verdania {

namespace {

// The region is ignored and a fixed 2 is passed instead, so a Peepix frame name depends only on
// column and row.
void FrameName(char* out, std::size_t n, int /*region*/, int column, int row) {
    CUnitSumi::FamilyFrameName(out, n, 2, column, row);
}

const TekiClass kPeepix{
    .miKind = 101,
    .mfLife = 150.0f,
    .mfLifeMax = 300.0f,
    .miCellW = 64,
    .miCellH = 64,
    .mpFirstFrame = "sumi01_25.png",
    .mpAnimTables = &CUnitSumiyoshi::pAnimTables,
    .mpAnimHacks = &CUnitSumiyoshi::mirgAnimHacks,
    .mpEatList = &CUnitSumiyoshi::mpSharedEatList,
    .mfAnimSpeedGain = 0.125f,
    .mfAnimSpeedBias = 0.0f,
    .mpFrameName = &FrameName,
};

// Squared limits: a victim qualifies beyond 50 and within 500. A held victim survives until the
// one-in-100 rescan, since the keep-only-living test is off; that is why Update checks the kind
// again before firing.
constexpr VictimScan kScan{100, 1, false, 2500.0f, 250000.0f};

// By facing quadrant: launcher offset, heading, speeds and the rocket picture.
struct Launch {
    float mfDX, mfDY, mfHeading, mfVX, mfVY;
    int miAnim;
};
// Indexed by FacingQuadrant(). Heading -2.355 wraps to 3.925 and gives quadrant 0, so row 0 flies
// towards negative x and negative y. Each velocity has a length of about 0.5 and must agree with
// the heading beside it.
constexpr Launch kLaunch[4] = {{-16.0f, 34.0f, -2.355f, -0.353131f, -0.353975f, 3},
                               {16.0f, 34.0f, -0.785f, 0.353694f, -0.353413f, 2},
                               {16.0f, 30.0f, 0.785f, 0.353694f, 0.353413f, 1},
                               {-16.0f, 30.0f, 2.355f, -0.353131f, 0.353975f, 0}};

} // namespace

CUnitSumiyoshi::CUnitSumiyoshi(float x, float y) : CUnitTekiFamily(kPeepix, x, y) {}

CUnitSumiyoshi::~CUnitSumiyoshi() = default;

void CUnitSumiyoshi::FoodScan_TekiSumiyoshi() {
    ScanVictims(kScan);
}

void CUnitSumiyoshi::UpdateSpriteTextureSet() {
    UpdateAnimation(0.0f);
}

void CUnitSumiyoshi::Update(float dt) {
    if (mfLife < 0.0f) {
        DeathBurst(10, mfX, mfY);
        return;
    }
    CUtil* util = getMyUtil();
    FriendScan_SameTekiType(101, nullptr, nullptr);
    FoodScan_TekiSumiyoshi();

    if (miUnitState == 0) {
        // 1024 is 32 squared: arriving within 32 of the wander point picks a new one.
        if (Distance2To(mfWanderX, mfWanderY) < 1024.0f || mfAliveTime == 0.0f) {
            WanderAnywhere(550);
        }
        HeadTowards(mfWanderX, mfWanderY);
        mfSpeed = 0.4f;
        if (FoodTargetExists()) {
            const float d2 = Distance2To(mpFoodTarget);
            // The draw comes last, so a random number is used only while the victim is between 40
            // and 300 away.
            if (d2 > 1600.0f && d2 < 90000.0f && util->RandInterp(60) == 0) {
                miUnitState = 2;
                ResetUnitStateCount();
                // Aimed once, on entry. The heading is not refreshed during the stop, so a victim
                // that moves can be missed.
                HeadTowards(mpFoodTarget->mfX, mpFoodTarget->mfY);
                mfSpeed = 0.0f;
            }
        }
    }
    // A separate test rather than an else, so the count already advances in the tick that enters
    // this state.
    if (miUnitState == 2) {
        IncrementUnitStateCount(dt);
        if (miUnitStateCount > 100) {
            miUnitState = 0;
            ResetUnitStateCount();
        }
        // If the victim is gone or no longer an animal or plant, no rocket leaves, but the stop
        // still lasts until the count passes 100.
        if (FoodTargetExists() && IsAnimalOrPlant(mpFoodTarget->miKindOne)) {
            mfSpeed = 0.0f;
            if (UnitStateCountEquals(50)) {
                Korvel_SoundManager::PlaySound(5);
                const Launch& l = kLaunch[FacingQuadrant()];
                CUnitTama* rocket =
                    LaunchShot(130, l.miAnim, mfX + l.mfDX, mfY + l.mfDY, 0.0f, l.mfVX, l.mfVY, 0.0f, 64);
                // LaunchShot leaves the shot's angle unset, so it is filled in here to match the
                // velocity.
                rocket->mfAngle = l.mfHeading;
            }
        }
    }

    // Must precede FaceByQuadrant, which needs non-negative angles.
    WrapAngles();
    MoveAlongHeading(dt);
    FaceByQuadrant();
    UpdateCommon(dt);
    UpdateAnimation(dt);
}

void CUnitSumiyoshi::LoadAnimations() {
    // The filled table marks the work as done; a second run would append the victim kinds twice.
    if (!pAnimTables.empty()) {
        return;
    }
    AppendForestKinds(mpSharedEatList);
    CUnitSumi::BuildFamilyAnimations(pAnimTables, mirgAnimHacks);
}

} // namespace Verdania
