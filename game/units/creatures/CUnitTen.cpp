// The Dot family (kind 30) and the creature behaviour model the other families share: not yet alive in the world beyond its kind and place.
#include "game/units/creatures/CUnitTen.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitTen::pAnimTables;
std::vector<int> CUnitTen::mirgAnimHacks;
std::vector<int> CUnitTen::mpSharedEatList;
std::vector<int> CUnitTen::mpSharedTekiList;

CUnitTen::CUnitTen(int ashu, float x, float y) {
    miKindOne = 30;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitTen::~CUnitTen() = default;

void CUnitTen::Update(float dt) { UpdateCommon(dt); }

void CUnitTen::UpdateAnimation(float) {}

void CUnitTen::LoadAnimations() {}

} // namespace Verdania
