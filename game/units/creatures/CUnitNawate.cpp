// The Palm family (kind 41): not yet alive in the world beyond its kind and place.
#include "game/units/creatures/CUnitNawate.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitNawate::pAnimTables;
std::vector<int> CUnitNawate::mirgAnimHacks;
std::vector<int> CUnitNawate::mpSharedEatList;
std::vector<int> CUnitNawate::mpSharedTekiList;

CUnitNawate::CUnitNawate(int ashu, float x, float y) {
    miKindOne = 41;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitNawate::~CUnitNawate() = default;

void CUnitNawate::Update(float dt) { UpdateCommon(dt); }

void CUnitNawate::UpdateAnimation(float) {}

void CUnitNawate::LoadAnimations() {}

} // namespace Verdania
