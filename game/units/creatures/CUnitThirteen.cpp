// The Ellyps family: the shared creature model with a bite at machines and a roam that only turns on arrival.
#include "game/units/creatures/CUnitThirteen.h"

namespace Verdania {

namespace {

const CUnitTen::CreatureFamily& ThirteenFamily() {
    static const CUnitTen::CreatureFamily family = [] {
        CUnitTen::CreatureFamily f = CUnitTen::WithTablesOf<CUnitThirteen>(CUnitTen::ActionLayoutFamily());
        f.miKind = 32;
        f.miCell = 64;
        f.mDrawRect = eng::Rect(5, 21, 52, 32);
        f.mHitRect = eng::Rect(22, 29, 20, 23);
        f.mpFramePrefix = "thirteen0";
        f.mFrames = {1, 4, 7, 4, 2};
        f.miBiteSound = 7;
        f.miStrikeSound = 18;
        f.meFriendScan = CUnitTen::FriendScanRule::RandInterp;
        // A roaming beetle keeps to its course until it gets there; only a hungry one turns on a whim.
        f.mRoamWander.mbChance = false;
        return f;
    }();
    return family;
}

} // namespace

CUnitThirteen::CUnitThirteen(int ashu, float x, float y) : CUnitTenFamily(ashu, x, y, ThirteenFamily()) {}

CUnitThirteen::~CUnitThirteen() = default;

void CUnitThirteen::LoadAnimations() {
    mpSharedEatList = {60, 35, 30, 31};
    mpSharedTekiList = {1000};
    LoadFamilyAnimations(pAnimTables, mirgAnimHacks, 3.0f, {0, 1, 2, 3, 2, 1, 0}, 6, {0, 1, 2, 3, 2, 1, 0});
}

} // namespace Verdania
