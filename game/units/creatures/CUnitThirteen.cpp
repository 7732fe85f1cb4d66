// The Ellyps family (kind 32), shelled beetles: not yet alive in the world beyond its kind and place.
#include "game/units/creatures/CUnitThirteen.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitThirteen::pAnimTables;
std::vector<int> CUnitThirteen::mirgAnimHacks;
std::vector<int> CUnitThirteen::mpSharedEatList;
std::vector<int> CUnitThirteen::mpSharedTekiList;

CUnitThirteen::CUnitThirteen(int ashu, float x, float y) {
    miKindOne = 32;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitThirteen::~CUnitThirteen() = default;

void CUnitThirteen::Update(float dt) { UpdateCommon(dt); }

void CUnitThirteen::UpdateAnimation(float) {}

void CUnitThirteen::LoadAnimations() {}

} // namespace Verdania
