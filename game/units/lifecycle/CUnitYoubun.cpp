// A nutrient (blue food, kind 70, or red food, kind 71) that drifts into a nearby seed or egg: not yet alive in the world beyond its kind and place.
#include "game/units/lifecycle/CUnitYoubun.h"

namespace Verdania {

CUnitYoubun::CUnitYoubun(bool red, float x, float y) {
    miKindOne = red ? 71 : 70;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitYoubun::~CUnitYoubun() = default;

void CUnitYoubun::Update(float dt) { UpdateCommon(dt); }

void CUnitYoubun::UpdateAnimation(float) {}

void CUnitYoubun::LoadAnimations() {}

} // namespace Verdania
