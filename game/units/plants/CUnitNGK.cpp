// The Greenroof family of trees (kind 43), which drop Rawberry fruit near machines: not yet alive in the world beyond its kind and place.
#include "game/units/plants/CUnitNGK.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitNGK::pAnimTables;

CUnitNGK::CUnitNGK(int ashu, float x, float y) {
    miKindOne = 43;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitNGK::~CUnitNGK() = default;

void CUnitNGK::Update(float dt) { UpdateCommon(dt); }

void CUnitNGK::UpdateAnimation(float) {}

void CUnitNGK::LoadAnimations() {}

} // namespace Verdania
