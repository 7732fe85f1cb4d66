// Eblo (kind 111): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitNakamozu.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitNakamozu::pAnimTables;
std::vector<int> CUnitNakamozu::mirgAnimHacks;
std::vector<int> CUnitNakamozu::mpSharedEatList;
std::vector<int> CUnitNakamozu::mpSharedTekiList;

CUnitNakamozu::CUnitNakamozu(float x, float y) {
    miKindOne = 111;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitNakamozu::~CUnitNakamozu() = default;

void CUnitNakamozu::Update(float dt) { UpdateCommon(dt); }

void CUnitNakamozu::UpdateAnimation(float) {}

void CUnitNakamozu::LoadAnimations() {}

} // namespace Verdania
