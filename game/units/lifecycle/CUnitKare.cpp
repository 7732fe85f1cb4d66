// A withered plant: not yet alive in the world beyond its kind and place.
#include "game/units/lifecycle/CUnitKare.h"

namespace Verdania {

CUnitKare::CUnitKare(CUnitBase* dead) {
    miKindOne = 50;
    if (dead != nullptr) {
        miKindTwo = dead->miKindOne;
        miAshu = dead->miAshu;
        mfX = dead->mfX;
        mfY = dead->mfY;
    }
    AddToWorld(nullptr, 0);
}

CUnitKare::~CUnitKare() = default;

void CUnitKare::Update(float dt) { UpdateCommon(dt); }

void CUnitKare::UpdateAnimation(float) {}

void CUnitKare::LoadAnimations() {}

} // namespace Verdania
