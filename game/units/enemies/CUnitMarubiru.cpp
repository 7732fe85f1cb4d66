// SILOrd (kind 116): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitMarubiru.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitMarubiru::pAnimTables;
std::vector<int> CUnitMarubiru::mirgAnimHacks;
std::vector<int> CUnitMarubiru::mpSharedEatList;
std::vector<int> CUnitMarubiru::mpSharedTekiList;

CUnitMarubiru::CUnitMarubiru(float x, float y) {
    miKindOne = 116;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitMarubiru::~CUnitMarubiru() = default;

void CUnitMarubiru::Update(float dt) { UpdateCommon(dt); }

void CUnitMarubiru::UpdateAnimation(float) {}

void CUnitMarubiru::LoadAnimations() {}

} // namespace Verdania
