// A corpse: not yet alive in the world beyond its kind and place.
#include "game/units/lifecycle/CUnitShitai.h"

namespace Verdania {

CUnitShitai::CUnitShitai(CUnitBase* dead) {
    miKindOne = 60;
    if (dead != nullptr) {
        miKindTwo = dead->miKindOne;
        miAshu = dead->miAshu;
        mfX = dead->mfX;
        mfY = dead->mfY;
    }
    AddToWorld(nullptr, 0);
}

CUnitShitai::~CUnitShitai() = default;

void CUnitShitai::Update(float dt) { UpdateCommon(dt); }

void CUnitShitai::UpdateAnimation(float) {}

void CUnitShitai::LoadAnimations() {}

} // namespace Verdania
