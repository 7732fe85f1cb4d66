// The Orchard family of flowering plants (kind 42): not yet alive in the world beyond its kind and place.
#include "game/units/plants/CUnitKonohana.h"

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitKonohana::pAnimTables;

CUnitKonohana::CUnitKonohana(int ashu, float x, float y) {
    miKindOne = 42;
    miAshu = ashu;
    mfX = x;
    mfY = y;
    AddToWorld(nullptr, 0);
}

CUnitKonohana::~CUnitKonohana() = default;

void CUnitKonohana::Update(float dt) { UpdateCommon(dt); }

void CUnitKonohana::UpdateAnimation(float) {}

void CUnitKonohana::LoadAnimations() {}

} // namespace Verdania
