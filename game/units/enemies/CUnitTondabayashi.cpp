// U.F.Ahh! (kind 113): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitTondabayashi.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitTondabayashi::pAnimTables;
std::vector<int> CUnitTondabayashi::mirgAnimHacks;
std::vector<int> CUnitTondabayashi::mpSharedEatList;
std::vector<int> CUnitTondabayashi::mpSharedTekiList;

CUnitTondabayashi::CUnitTondabayashi(float x, float y) {
    miKindOne = 113;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitTondabayashi::~CUnitTondabayashi() = default;

void CUnitTondabayashi::Update(float dt) { UpdateCommon(dt); }

void CUnitTondabayashi::UpdateAnimation(float) {}

void CUnitTondabayashi::LoadAnimations() {}

} // namespace Verdania
