// Peep (kind 100): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitSumi.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitSumi::pAnimTables;
std::vector<int> CUnitSumi::mirgAnimHacks;
std::vector<int> CUnitSumi::mpSharedEatList;

CUnitSumi::CUnitSumi(float x, float y) {
    miKindOne = 100;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitSumi::~CUnitSumi() = default;

void CUnitSumi::Update(float dt) { UpdateCommon(dt); }

void CUnitSumi::UpdateAnimation(float) {}

void CUnitSumi::LoadAnimations() {}

} // namespace Verdania
