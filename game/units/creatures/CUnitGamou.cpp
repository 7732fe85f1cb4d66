// The Rex family (kind 34), small dinosaurs: not yet alive in the world beyond its kind and place.
#include "game/units/creatures/CUnitGamou.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitGamou::pAnimTables;
std::vector<int> CUnitGamou::mirgAnimHacks;
std::vector<int> CUnitGamou::mpSharedEatList;
std::vector<int> CUnitGamou::mpSharedTekiList;

CUnitGamou::CUnitGamou(int ashu, float x, float y) {
    miKindOne = 34;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitGamou::~CUnitGamou() = default;

void CUnitGamou::Update(float dt) { UpdateCommon(dt); }

void CUnitGamou::UpdateAnimation(float) {}

void CUnitGamou::LoadAnimations() {}

} // namespace Verdania
