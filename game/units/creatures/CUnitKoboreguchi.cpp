// The Trench family (kind 44): not yet alive in the world beyond its kind and place.
#include "game/units/creatures/CUnitKoboreguchi.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitKoboreguchi::pAnimTables;
std::vector<int> CUnitKoboreguchi::mirgAnimHacks;
std::vector<int> CUnitKoboreguchi::mpSharedEatList;
std::vector<int> CUnitKoboreguchi::mpSharedTekiList;

CUnitKoboreguchi::CUnitKoboreguchi(int ashu, float x, float y) {
    miKindOne = 44;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitKoboreguchi::~CUnitKoboreguchi() = default;

void CUnitKoboreguchi::Update(float dt) { UpdateCommon(dt); }

void CUnitKoboreguchi::UpdateAnimation(float) {}

void CUnitKoboreguchi::LoadAnimations() {}

} // namespace Verdania
