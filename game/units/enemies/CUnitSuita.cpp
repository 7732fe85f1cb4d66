// Richmond (kind 103): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitSuita.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitSuita::pAnimTables;
std::vector<int> CUnitSuita::mirgAnimHacks;
std::vector<int> CUnitSuita::mpSharedEatList;
std::vector<int> CUnitSuita::mpSharedTekiList;

CUnitSuita::CUnitSuita(float x, float y) {
    miKindOne = 103;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitSuita::~CUnitSuita() = default;

void CUnitSuita::Update(float dt) { UpdateCommon(dt); }

void CUnitSuita::UpdateAnimation(float) {}

void CUnitSuita::LoadAnimations() {}

} // namespace Verdania
