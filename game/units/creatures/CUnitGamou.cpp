// The Rex family: the shared creature model with a bite at machines; a Rex that lost its prey walks.
#include "game/units/creatures/CUnitGamou.h"

namespace Verdania {

namespace {

const CUnitTen::CreatureFamily& GamouFamily() {
    static const CUnitTen::CreatureFamily family = [] {
        CUnitTen::CreatureFamily f = CUnitTen::WithTablesOf<CUnitGamou>(CUnitTen::ActionLayoutFamily());
        f.miKind = 34;
        f.miCell = 128;
        f.mDrawRect = eng::Rect(10, 25, 109, 94);
        f.mHitRect = eng::Rect(48, 68, 32, 34);
        f.mpFramePrefix = "gamou0";
        f.mFrames = {1, 4, 7, 6, -6};
        f.miBiteSound = 7;
        f.miStrikeSound = 10;
        f.meFriendScan = CUnitTen::FriendScanRule::RandInterp;
        f.mbStillAtZeroStep = true;
        return f;
    }();
    return family;
}

} // namespace

CUnitGamou::CUnitGamou(int ashu, float x, float y) : CUnitTenFamily(ashu, x, y, GamouFamily()) {}

CUnitGamou::~CUnitGamou() = default;

void CUnitGamou::WanderForFood() {
    // A Rex whose prey vanished in mid-action walks off with the walking pictures.
    miAnimIndex = Family().miWalkGroup;
    CUnitTen::WanderForFood();
}

void CUnitGamou::LoadAnimations() {
    mpSharedEatList = {60, 35, 30, 31, 32};
    mpSharedTekiList = {1000};
    LoadFamilyAnimations(pAnimTables, mirgAnimHacks, 1.0f, {0, 1, 2, 3, 4, 5, 0}, 6, {0, 1, 2, 3, 4, 5, 5});
}

} // namespace Verdania
