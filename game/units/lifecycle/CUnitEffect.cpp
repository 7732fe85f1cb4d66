// A visual effect: not yet alive in the world beyond its kind and place.
#include "game/units/lifecycle/CUnitEffect.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitEffect::pAnimTables;

CUnitEffect::CUnitEffect(int kind, int type) {
    miKindOne = 80;
    miKindTwo = kind;
    (void)type;
    AddToWorld(nullptr, 0);
}

CUnitEffect::~CUnitEffect() = default;

void CUnitEffect::Update(float dt) { UpdateCommon(dt); }

void CUnitEffect::UpdateAnimation(float) {}

void CUnitEffect::LoadAnimations() {}

} // namespace Verdania
