// Peepo (kind 102): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitSuminoe.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitSuminoe::pAnimTables;
std::vector<int> CUnitSuminoe::mirgAnimHacks;
std::vector<int> CUnitSuminoe::mpSharedEatList;
std::vector<int> CUnitSuminoe::mpSharedTekiList;

CUnitSuminoe::CUnitSuminoe(float x, float y) {
    miKindOne = 102;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitSuminoe::~CUnitSuminoe() = default;

void CUnitSuminoe::Update(float dt) { UpdateCommon(dt); }

void CUnitSuminoe::UpdateAnimation(float) {}

void CUnitSuminoe::LoadAnimations() {}

} // namespace Verdania
