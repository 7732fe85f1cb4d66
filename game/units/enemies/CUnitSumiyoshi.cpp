// Peepix (kind 101): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitSumiyoshi.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitSumiyoshi::pAnimTables;
std::vector<int> CUnitSumiyoshi::mirgAnimHacks;
std::vector<int> CUnitSumiyoshi::mpSharedEatList;
std::vector<int> CUnitSumiyoshi::mpSharedTekiList;

CUnitSumiyoshi::CUnitSumiyoshi(float x, float y) {
    miKindOne = 101;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitSumiyoshi::~CUnitSumiyoshi() = default;

void CUnitSumiyoshi::Update(float dt) { UpdateCommon(dt); }

void CUnitSumiyoshi::UpdateAnimation(float) {}

void CUnitSumiyoshi::LoadAnimations() {}

} // namespace Verdania
