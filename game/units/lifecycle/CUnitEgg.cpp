// An egg: not yet alive in the world beyond its kind and place.
#include "game/units/lifecycle/CUnitEgg.h"

#include "game/app/CUtil.h"

namespace Verdania {

CUnitEgg::CUnitEgg(int ashu, float x, float y) {
    miKindOne = 21;
    miAshu = ashu;
    miKindTwo = CUtil::GetTypeAnimalTypeFromAnimalIndex(ashu);
    mfLife = 15.0f;
    mfLifeMax = 30.0f;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitEgg::~CUnitEgg() = default;

void CUnitEgg::Update(float dt) { UpdateCommon(dt); }

void CUnitEgg::UpdateAnimation(float) {}

void CUnitEgg::LoadAnimations() {}

} // namespace Verdania
