// The Rawberry family (kind 35), berries that blow up next to machines: not yet alive in the world beyond its kind and place.
#include "game/units/creatures/CUnitTenRed.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitTenRed::pAnimTables;
std::vector<int> CUnitTenRed::mirgAnimHacks;
std::vector<int> CUnitTenRed::mpSharedEatList;
std::vector<int> CUnitTenRed::mpSharedTekiList;

CUnitTenRed::CUnitTenRed(int ashu, float x, float y) {
    miKindOne = 35;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitTenRed::~CUnitTenRed() = default;

void CUnitTenRed::Update(float dt) { UpdateCommon(dt); }

void CUnitTenRed::UpdateAnimation(float) {}

void CUnitTenRed::LoadAnimations() {}

} // namespace Verdania
