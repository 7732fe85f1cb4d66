// A projectile: not yet alive in the world beyond its kind and place.
#include "game/units/lifecycle/CUnitTama.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitTama::pAnimTables;

CUnitTama::CUnitTama(int type, int anim) {
    miKindTwo = type;
    miAnimIndex = anim;
    AddToWorld(nullptr, 0);
}

CUnitTama::~CUnitTama() = default;

void CUnitTama::Update(float dt) { UpdateCommon(dt); }

void CUnitTama::UpdateAnimation(float) {}

void CUnitTama::LoadAnimations() {}

} // namespace Verdania
