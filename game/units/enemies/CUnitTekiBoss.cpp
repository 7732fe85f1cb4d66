// The bosses' shared drop, landing, attack start and death.
#include "game/units/enemies/CUnitTekiBoss.h"

#include "engine/scene/Sprite.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/world/CUnitList.h"

#include <algorithm>

namespace Verdania {

// Gives a boss its entrance, its physics on and off the ground and its end. Height is mfZ,
// negative upwards, so the sprite sits at mfY - mfZ and a new boss hangs 500 above its spot. A
// derived Update runs FlyAndLand before StartAttack, since an attack is refused while mfZ is below
// 0, and closes the tick with FinishTick. BossDeath takes the place of all that once life has run
// out.
CUnitTekiBoss::CUnitTekiBoss(const TekiClass& c, float x, float y, float spawnX, float spawnY, float maxY)
    : CUnitTeki(c, x, y), mfMaxY(maxY) {
    mfX = spawnX;
    mfY = spawnY;
    mfZ = -500.0f;
    mfVX = 0.0f;
    mfVY = 0.0f;
    mfVZ = 0.0f;
    mfSpeed = 0.0f;
    if (mpSprite != nullptr) {
        mpSprite->setPosition(mfX, mfY - mfZ);
    }
    CreateShadow(0);
}

CUnitTekiBoss::~CUnitTekiBoss() = default;

void CUnitTekiBoss::BossDeath(float burstY) {
    DeathBurst(30, mfX, burstY);
    // The whole invasion falls with its boss: each machine bursts in its own next update.
    getMyUtil()->mpEnemyList->AllExitFlagOn();
}

void CUnitTekiBoss::FlyAndLand(float dt, float dustNearDY, float dustFarDY) {
    mfX += mfVX * dt;
    mfY += mfVY * dt;
    // Gravity adds 0.1 per tick, so at dt 1 the drop from -500 crosses the ground on tick 101 at a
    // speed of about 10. On the ground mfZ is exactly 0 and is no longer moved, while mfVZ goes on
    // growing; a leap must therefore put mfZ below 0 and assign mfVZ, not add to it.
    if (mfZ < 0.0f) {
        mfZ += mfVZ * dt;
    }
    mfX = std::clamp(mfX, 0.0f, 800.0f);
    mfVZ += 0.1f * dt;
    mfY = std::clamp(mfY, 0.0f, mfMaxY);
    if (mfZ <= 0.0f) {
        return;
    }
    if (mfVZ > 1.0f) {
        Korvel_SoundManager::PlaySound(2);
        CUtil* util = getMyUtil();
        // Four groups of ten: near left, far left, far right, near right.
        const float xs[4] = {mfX - 50.0f, mfX - 50.0f, mfX + 50.0f, mfX + 50.0f};
        const float ys[4] = {mfY + dustNearDY, mfY + dustFarDY, mfY + dustFarDY, mfY + dustNearDY};
        for (int i = 0; i < 40; ++i) {
            const float vx = static_cast<float>(util->Rand() % 100 - 50) / 20.0f;
            const float vy = static_cast<float>(util->Rand() % 100 - 50) / 20.0f;
            const float vz = -static_cast<float>(util->Rand() % 100) / 20.0f;
            const float spin = static_cast<float>(util->Rand() % 50 - 20) / 10.0f;
            CUnitEffect::CreateEffect(304, 12, 1.0f, xs[i / 10], ys[i / 10], 0.0f, 0.0f, vx, vy, vz, spin);
        }
    }
    mfZ = 0.0f;
    mfVZ = 0.0f;
    mfVX = 0.0f;
    mfVY = 0.0f;
}

bool CUnitTekiBoss::StartAttack() {
    mfSpeed = 0.0f;
    // The tests run left to right: the dice are rolled only with a victim present and the boss on
    // the ground, and mpFoodTarget is read only once FoodTargetExists has passed.
    if (!FoodTargetExists() || mfZ < 0.0f || getMyUtil()->RandInterp(200) != 0 ||
        !IsAnimalOrPlant(mpFoodTarget->miKindOne)) {
        return false;
    }
    miUnitState = 2;
    mfAngle = DirectionTo(mpFoodTarget->mfX, mpFoodTarget->mfY);
    ResetUnitStateCount();
    return true;
}

void CUnitTekiBoss::Release(CUnitTeki* machine, float x, float y, float z) {
    machine->miAlive = 1;
    machine->mfScale = 1.0f;
    machine->miKindTwo = 0;
    machine->miUnitState = 0;
    machine->miBlueFood = 0;
    machine->miRedFood = 0;
    machine->miAliveCount = 0;
    machine->mfX = x;
    machine->mfY = y;
    machine->mfZ = z;
    machine->mfAngle = 0.0f;
    // The enemy list is being stepped: the new machine joins it at the end of the step.
    getMyUtil()->mpTempEnemyList->Add(machine);
}

void CUnitTekiBoss::FinishTick(float dt, float shadowDY) {
    WrapAngles();
    MoveAlongHeading(dt);
    UpdateCommon(dt);
    UpdateAnimation(dt);
    // The shadow ignores mfZ and so stays on the ground while the boss is in the air.
    FollowShadow(mfX, mfY + shadowDY, 384);
}

} // namespace Verdania
