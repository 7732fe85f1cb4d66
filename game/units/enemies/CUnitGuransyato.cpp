// Towerton (kind 115): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitGuransyato.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitGuransyato::pAnimTables;
std::vector<int> CUnitGuransyato::mirgAnimHacks;
std::vector<int> CUnitGuransyato::mpSharedEatList;
std::vector<int> CUnitGuransyato::mpSharedTekiList;

CUnitGuransyato::CUnitGuransyato(float x, float y) {
    miKindOne = 115;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitGuransyato::~CUnitGuransyato() = default;

void CUnitGuransyato::Update(float dt) { UpdateCommon(dt); }

void CUnitGuransyato::UpdateAnimation(float) {}

void CUnitGuransyato::LoadAnimations() {}

} // namespace Verdania
