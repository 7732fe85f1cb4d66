// The Oozy family (kind 31), which spits at machines: not yet alive in the world beyond its kind and place.
#include "game/units/creatures/CUnitTamatukuri.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitTamatukuri::pAnimTables;
std::vector<int> CUnitTamatukuri::mirgAnimHacks;
std::vector<int> CUnitTamatukuri::mpSharedEatList;
std::vector<int> CUnitTamatukuri::mpSharedTekiList;

CUnitTamatukuri::CUnitTamatukuri(int ashu, float x, float y) {
    miKindOne = 31;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitTamatukuri::~CUnitTamatukuri() = default;

void CUnitTamatukuri::Update(float dt) { UpdateCommon(dt); }

void CUnitTamatukuri::UpdateAnimation(float) {}

void CUnitTamatukuri::LoadAnimations() {}

} // namespace Verdania
