// The Headram family: the shared creature model with a butt at machines and a close search for food.
#include "game/units/creatures/CUnitZusi.h"

namespace Verdania {

namespace {

const CUnitTen::CreatureFamily& ZusiFamily() {
    static const CUnitTen::CreatureFamily family = [] {
        CUnitTen::CreatureFamily f = CUnitTen::WithTablesOf<CUnitZusi>(CUnitTen::ActionLayoutFamily());
        f.miKind = 33;
        f.miCell = 128;
        f.mDrawRect = eng::Rect(15, 18, 106, 100);
        f.mHitRect = eng::Rect(48, 68, 33, 36);
        f.mpFramePrefix = "zusi0";
        f.mFrames = {1, 4, 7, 4, 2};
        f.miBiteSound = 16;
        f.miStrikeSound = 15;
        f.meFriendScan = CUnitTen::FriendScanRule::RandInterp;
        // A hungry Headram searching for food walks almost onto each spot before it picks the next.
        f.mForageWander.mfArriveSq = 32.0f;
        return f;
    }();
    return family;
}

} // namespace

CUnitZusi::CUnitZusi(int ashu, float x, float y) : CUnitTenFamily(ashu, x, y, ZusiFamily()) {}

CUnitZusi::~CUnitZusi() = default;

void CUnitZusi::LoadAnimations() {
    mpSharedEatList = {42, 41};
    mpSharedTekiList = {1000};
    LoadFamilyAnimations(pAnimTables, mirgAnimHacks, 1.0f, {0, 1, 2, 3, 2, 1, 0}, 6, {0, 1, 2, 3, 2, 1, 0});
}

} // namespace Verdania
