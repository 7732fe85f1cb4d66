// AwfulTower (kind 114): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitTutenkaku.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitTutenkaku::pAnimTables;
std::vector<int> CUnitTutenkaku::mirgAnimHacks;
std::vector<int> CUnitTutenkaku::mpSharedEatList;
std::vector<int> CUnitTutenkaku::mpSharedTekiList;

CUnitTutenkaku::CUnitTutenkaku(float x, float y) {
    miKindOne = 114;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitTutenkaku::~CUnitTutenkaku() = default;

void CUnitTutenkaku::Update(float dt) { UpdateCommon(dt); }

void CUnitTutenkaku::UpdateAnimation(float) {}

void CUnitTutenkaku::LoadAnimations() {}

} // namespace Verdania
