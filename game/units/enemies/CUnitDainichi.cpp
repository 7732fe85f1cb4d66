// Roobix (kind 110): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitDainichi.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitDainichi::pAnimTables;
std::vector<int> CUnitDainichi::mirgAnimHacks;
std::vector<int> CUnitDainichi::mpSharedEatList;
std::vector<int> CUnitDainichi::mpSharedTekiList;

CUnitDainichi::CUnitDainichi(float x, float y) {
    miKindOne = 110;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitDainichi::~CUnitDainichi() = default;

void CUnitDainichi::Update(float dt) { UpdateCommon(dt); }

void CUnitDainichi::UpdateAnimation(float) {}

void CUnitDainichi::LoadAnimations() {}

} // namespace Verdania
