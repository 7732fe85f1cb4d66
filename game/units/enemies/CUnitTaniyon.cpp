// Finister (kind 112): not yet alive in the world beyond its kind and place.
#include "game/units/enemies/CUnitTaniyon.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitTaniyon::pAnimTables;
std::vector<int> CUnitTaniyon::mirgAnimHacks;
std::vector<int> CUnitTaniyon::mpSharedEatList;
std::vector<int> CUnitTaniyon::mpSharedTekiList;

CUnitTaniyon::CUnitTaniyon(float x, float y) {
    miKindOne = 112;
    mfX = x;
    mfY = y;
    mfWanderX = x;
    mfWanderY = y;
    AddToWorld(nullptr, 0);
}

CUnitTaniyon::~CUnitTaniyon() = default;

void CUnitTaniyon::Update(float dt) { UpdateCommon(dt); }

void CUnitTaniyon::UpdateAnimation(float) {}

void CUnitTaniyon::LoadAnimations() {}

} // namespace Verdania
