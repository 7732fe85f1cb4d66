// A seed: not yet alive in the world beyond its kind and place.
#include "game/units/lifecycle/CUnitSeed.h"

#include "game/app/CUtil.h"

namespace Verdania {

CUnitSeed::CUnitSeed(int ashu, float x, float y) {
    miKindOne = 20;
    miAshu = ashu;
    miKindTwo = CUtil::GetTypeAnimalTypeFromAnimalIndex(ashu);
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitSeed::~CUnitSeed() = default;

void CUnitSeed::Update(float dt) { UpdateCommon(dt); }

void CUnitSeed::UpdateAnimation(float) {}

void CUnitSeed::LoadAnimations() {}

} // namespace Verdania
