// The Oozy family: the shared creature model with a spit at ground machines and a short stopping reach.
#include "game/units/creatures/CUnitTamatukuri.h"

#include "game/units/lifecycle/CUnitTama.h"

namespace Verdania {

namespace {

const CUnitTen::CreatureFamily& OozyFamily() {
    static const CUnitTen::CreatureFamily family = [] {
        CUnitTen::CreatureFamily f = CUnitTen::WithTablesOf<CUnitTamatukuri>(CUnitTen::ActionLayoutFamily());
        f.miKind = 31;
        f.mDrawRect = eng::Rect(6, 28, 45, 37);
        f.mHitRect = eng::Rect(22, 24, 21, 31);
        f.mpFramePrefix = "tamatukuri0";
        // The Oozy stops as soon as the squared distance is below its reach itself, well inside the
        // squared reach at which the bite lands.
        f.mbStopWithinReach = true;
        f.mFrames = {1, 4, 5, 6, -6};
        return f;
    }();
    return family;
}

const CUnitTen::ShotRule kSpit{120.0f, &CharParaRecord::miAttackTicks, 7, 23.0f, false};

} // namespace

CUnitTamatukuri::CUnitTamatukuri(int ashu, float x, float y) : CUnitTenFamily(ashu, x, y, OozyFamily()) {}

CUnitTamatukuri::~CUnitTamatukuri() = default;

void CUnitTamatukuri::LoadAnimations() {
    mpSharedEatList = {40};
    mpSharedTekiList = {1000};
    // The spit plays the chewing frames.
    const std::vector<int> chew{0, 1, 2, 3, 4, 5, 0};
    LoadFamilyAnimations(pAnimTables, mirgAnimHacks, 1.0f, chew, 4, chew);
}

bool CUnitTamatukuri::ReactToEnemy(float tekiDist, float dt) {
    if (!EnemyReactionEntered(tekiDist)) {
        return CUnitTen::ReactToEnemy(tekiDist, dt);
    }
    if (RangedAction(tekiDist, kSpit)) {
        FireShot(140, 9);
    }
    return true;
}

} // namespace Verdania
