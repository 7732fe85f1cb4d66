// The Headram family (kind 33), ram-headed beasts: not yet alive in the world beyond its kind and place.
#include "game/units/creatures/CUnitZusi.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitZusi::pAnimTables;
std::vector<int> CUnitZusi::mirgAnimHacks;
std::vector<int> CUnitZusi::mpSharedEatList;
std::vector<int> CUnitZusi::mpSharedTekiList;

CUnitZusi::CUnitZusi(int ashu, float x, float y) {
    miKindOne = 33;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitZusi::~CUnitZusi() = default;

void CUnitZusi::Update(float dt) { UpdateCommon(dt); }

void CUnitZusi::UpdateAnimation(float) {}

void CUnitZusi::LoadAnimations() {}

} // namespace Verdania
