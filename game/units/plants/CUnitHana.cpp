// The Shrub family of flowering plants (kind 40): not yet alive in the world beyond its kind and place.
#include "game/units/plants/CUnitHana.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitHana::pAnimTables;

CUnitHana::CUnitHana(int ashu, float x, float y) {
    miKindOne = 40;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitHana::~CUnitHana() = default;

void CUnitHana::Update(float dt) { UpdateCommon(dt); }

void CUnitHana::UpdateAnimation(float) {}

void CUnitHana::LoadAnimations() {}

} // namespace Verdania
