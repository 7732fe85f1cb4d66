// The Rawberry family: the Dot's body and walk with a blast instead of food, hunger or forest power.
#include "game/units/creatures/CUnitTenRed.h"

#include "game/services/Korvel_SoundManager.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/lifecycle/CUnitEffect.h"

namespace Verdania {

namespace {

constexpr float kBlastBelow = 16.0f;

const CUnitTen::CreatureFamily& RawberryFamily() {
    static const CUnitTen::CreatureFamily family = [] {
        CUnitTen::CreatureFamily f = CUnitTen::WithTablesOf<CUnitTenRed>({});
        f.miKind = 35;
        f.mpFramePrefix = "ten_r0";
        f.mbEarnsForestPower = false;
        f.mbScansFood = false;
        // Never fed, a hungry berry only wanders, and it may stray a little beyond the world's edge.
        f.mForageWander.mfMinX = -20.0f;
        f.mForageWander.mfMaxX = 820.0f;
        f.mForageWander.mfMinY = -20.0f;
        f.mForageWander.mfMaxY = 570.0f;
        return f;
    }();
    return family;
}

} // namespace

CUnitTenRed::CUnitTenRed(int ashu, float x, float y) : CUnitTenFamily(ashu, x, y, RawberryFamily()) {
    // Every berry starts half ripe, whatever its row says.
    mfLife = 15.0f;
    mfLifeMax = 30.0f;
}

CUnitTenRed::~CUnitTenRed() = default;

void CUnitTenRed::LoadAnimations() {
    mpSharedTekiList = {1000};
    LoadDotAnimations(pAnimTables, mirgAnimHacks);
}

bool CUnitTenRed::ReactToEnemy(float tekiDist, float dt) {
    if (!CUnitTen::ReactToEnemy(tekiDist, dt)) {
        return false;
    }
    if (TekiTargetExists() && tekiDist < kBlastBelow && mpTekiTarget->miAlive == 1) {
        BlowUp();
        return false;
    }
    return true;
}

void CUnitTenRed::BlowUp() {
    mfSpeed = 0.0f;
    CUnitEffect::CreateEffect(298, 10, 0.2f, mfX, mfY, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    Korvel_SoundManager::PlaySound(3);
    Hurt(mpTekiTarget, static_cast<float>(Row().miPowerGround));
    Korvel_SoundManager::PlaySound(12);
    SpawnDebris(mpTekiTarget->mfX, mpTekiTarget->mfY);
    SpawnDebris(mpTekiTarget->mfX, mpTekiTarget->mfY);
    // Nothing is left of the berry: no corpse takes its animation over.
    Retire();
    delete mpAnimState;
    mpAnimState = nullptr;
}

} // namespace Verdania
