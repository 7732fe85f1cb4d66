// The Trench family: the shared creature model rooted to the spot, drawn beneath everything, melting
// whatever stands around it when a machine comes close, and withering instead of dying.
#include "game/units/creatures/CUnitKoboreguchi.h"

#include "engine/base/Log.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/world/CUnitList.h"

#include <cmath>
#include <vector>

namespace Verdania {

namespace {

constexpr float kMeltPull = 8.0f;

const CUnitTen::CreatureFamily& TrenchFamily() {
    static const CUnitTen::CreatureFamily family = [] {
        CUnitTen::CreatureFamily f =
            CUnitTen::WithTablesOf<CUnitKoboreguchi>(CUnitTen::AttackingPlantFamily());
        f.miKind = 44;
        f.miCell = 128;
        f.mDrawRect = eng::Rect(17, 0, 97, 126);
        f.mHitRect = eng::Rect(52, 80, 24, 22);
        f.mpFramePrefix = "koboreguchi0";
        f.miStartAnimIndex = -1;
        // The pit lies beneath every other unit, its picture a little above its mouth.
        f.miFixedZOrder = 2;
        f.mfSpriteOffsetY = 10.0f;
        f.meFriendScan = CUnitTen::FriendScanRule::None;
        f.mFrames = {1, 2, 2, 6, -1};
        return f;
    }();
    return family;
}

} // namespace

CUnitKoboreguchi::CUnitKoboreguchi(int ashu, float x, float y) : CUnitTenFamily(ashu, x, y, TrenchFamily()) {}

CUnitKoboreguchi::~CUnitKoboreguchi() = default;

void CUnitKoboreguchi::LoadAnimations() {
    mpSharedEatList = {31, 30, 35, 60};
    // Kinds 40 to 44 are absent, so a melt passes over plants, other Trenches included. 30, 31 and
    // 35 are food as well as melt targets.
    mpSharedTekiList = {30, 35, 31, 32, 33, 34, 1000};
    // The order is fixed: ReactToEnemy starts slots 0 and 1 by number, and mirgAnimHacks needs one
    // entry per slot.
    pAnimTables = {BuildAnimation(0, {0, 1, 2, 3, 4, 5}, 10.0f, false, true),
                   BuildAnimation(2, {0, 1, 2, 3, 4, 5, 0}, 4.0f, false, false),
                   BuildAnimation(1, {0, 1, 2, 3, 2, 1, 0}, 4.0f, false, false),
                   BuildAnimation(3, {4}, 10.0f, false, false),
                   BuildAnimation(3, {0, 1, 2, 3}, 6.0f, false, false)};
    mirgAnimHacks = {0, 0, 0, 0, 0};
}

void CUnitKoboreguchi::UpdateSpriteTextureSet() {
    CUnitTen::UpdateSpriteTextureSet();
    if (!getMyUtil()->mbDebugMode || mpAnimState == nullptr) {
        return;
    }
    char name[48];
    ComposeFrameName(name, sizeof(name));
    eng::logInfo("koboreguchi_AtlasNum,Col=%d,Row=%d", mpAnimState->GetCol(), mpAnimState->GetRow());
    eng::logInfo("%s", name);
}

bool CUnitKoboreguchi::ReactToEnemy(float tekiDist, float dt) {
    if (!EnemyReactionEntered(tekiDist)) {
        return CUnitTen::ReactToEnemy(tekiDist, dt);
    }
    const CharParaRecord& row = Row();
    mfSpeed = row.mfTekiSpeed;
    // Only an idle Trench may start a melt, so a running one is not restarted. At scale 0.6 the
    // size adds 3 to the row's reach.
    if (miAnimMode == 0 && tekiDist < static_cast<float>(row.miReach) + mfScale * 5.0f) {
        miAnimMode = 2;
        // The strike below waits on miAnimCount, so a count left from idling must not carry over.
        ResetAnimStateCount();
        StartSlot(1);
    }
    // Distance is not tested again here: a melt once begun strikes even if the machine has moved
    // back out of the starting range.
    if (miAnimMode == 2 && miAnimCount >= row.miAttackTicks) {
        miAnimMode = 0;
        StartSlot(0);
        Melt();
    }
    return true;
}

void CUnitKoboreguchi::Melt() {
    const CharParaRecord& row = Row();
    const float radius = mfScale * 20.0f + mfScale * static_cast<float>(row.miReach);
    const float radiusSq = radius * radius;
    bool sounded = false;
    std::vector<CUnitBase*> near;
    for (int kind : mvTekiKinds) {
        CUnitList* list = ListOfKind(kind);
        if (list == nullptr) {
            continue;
        }
        // Only the pulled unit moves, so the units in reach are those in reach when the melt began.
        list->Near(mfX, mfY, radiusSq, near);
        for (CUnitBase* u : near) {
            // A unit that left play earlier in this tick is no longer there to be melted.
            if (u->miAlive == 0) {
                continue;
            }
            const float d2 = DistSqTo(u);
            if (d2 >= radiusSq) {
                continue;
            }
            // One standing right on the mouth has no direction to be pulled in.
            const float d = std::sqrt(d2);
            if (d > 0.0f) {
                u->mfX += (mfX - u->mfX) / d * kMeltPull;
                u->mfY += (mfY - u->mfY) / d * kMeltPull;
                list->Moved(u);
            }
            Hurt(u, static_cast<float>(row.miPowerGround));
            if (!sounded) {
                Korvel_SoundManager::PlaySound(12);
                sounded = true;
            }
            SpawnDebris(u->mfX, u->mfY);
        }
    }
}

} // namespace Verdania
