// The Palm family: the shared creature model rooted to the spot, growing with age, shooting spores
// upward and withering instead of dying.
#include "game/units/creatures/CUnitNawate.h"

#include "game/units/lifecycle/CUnitTama.h"

#include <cmath>

namespace Verdania {

namespace {

// Built on the first call and kept, because each unit holds a reference to it and FramesOf keys
// its frame tables by its address.
const CUnitTen::CreatureFamily& PalmFamily() {
    static const CUnitTen::CreatureFamily family = [] {
        CUnitTen::CreatureFamily f = CUnitTen::WithTablesOf<CUnitNawate>(CUnitTen::AttackingPlantFamily());
        f.miKind = 41;
        f.mDrawRect = eng::Rect(9, 9, 47, 48);
        f.mHitRect = eng::Rect(21, 32, 23, 21);
        f.mpFramePrefix = "nawate0";
        f.miStartAnimIndex = 0;
        // Drawn at the depth of the spot where it took root.
        f.miFixedZOrder = -1;
        f.meFriendScan = CUnitTen::FriendScanRule::RandInterp;
        // Replaces speed in AnimationStep's mode 1, so the idle sway keeps running whatever
        // mfSpeed is.
        f.mfSwayRate = 0.1f;
        f.mFrames = {0, 1, 2, 4, 3};
        return f;
    }();
    return family;
}

// The firing moment, 35, must come before RangedAction ends the action, once miAnimCount exceeds
// 40.
const CUnitTen::ShotRule kVolley{300.0f, &CharParaRecord::miShotTicks, 1, 35.0f, true};

} // namespace

CUnitNawate::CUnitNawate(int ashu, float x, float y) : CUnitTenFamily(ashu, x, y, PalmFamily()) {}

CUnitNawate::~CUnitNawate() = default;

void CUnitNawate::UpdateSpriteTextuureSet() {
    CUnitTen::UpdateSpriteTextureSet();
}

void CUnitNawate::LoadAnimations() {
    mpSharedEatList = {31, 30, 35, 60};
    mpSharedTekiList.clear();
    const std::vector<int> action{0, 1, 1, 2, 2, 3, 3};
    pAnimTables = {BuildAnimation(0, {0, 1, 2, 3, 4, 5}, 1.0f, false, true),
                   BuildAnimation(2, action, 4.0f, false, false),
                   BuildAnimation(1, action, 4.0f, false, false), BuildAnimation(3, {4}, 1.0f, false, false),
                   BuildAnimation(3, {0, 1, 2, 3}, 6.0f, false, false)};
    // Volley and bite both use mode 2, so AnimationStep times both by miEatTicks.
    mirgAnimHacks = {1, 2, 2, 0, 0};
}

void CUnitNawate::GrowWithAge() {
    // Regrows what bites took off, up to full size; UpdateAnimation applies the new scale to the
    // sprite.
    if (AliveCountModulus(60)) {
        mfScale = std::fmin(mfScale + Row().mfGrowth, 1.0f);
    }
}

bool CUnitNawate::ReactToEnemy(float tekiDist, float dt) {
    // Stays true while miAnimMode is 2, so a volley under way finishes even if the machine leaves.
    if (!EnemyReactionEntered(tekiDist)) {
        return CUnitTen::ReactToEnemy(tekiDist, dt);
    }
    if (RangedAction(tekiDist, kVolley)) {
        // Rows 34-37 fire the spore pictures 5-8.
        CUnitTama* spore = FireShot(296, 5 + miAshu - 34);
        // Height is negative upward: the spore starts 10 above the Palm and climbs.
        spore->mfZ = mfZ - 10.0f;
        spore->mfVZ = -1.0f;
        spore->mpTekiTarget = mpTekiTarget;
    }
    // False would make Update return before movement and animation.
    return true;
}

} // namespace Verdania
