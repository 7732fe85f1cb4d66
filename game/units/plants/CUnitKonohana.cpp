// The Orchard family: its picture, chosen by colour row, and its three animations.
#include "game/units/plants/CUnitKonohana.h"

#include "game/data/CharPara.h"

#include <cstdio>

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitKonohana::pAnimTables;

namespace {
std::string OrchardFrame(int ashu) {
    char name[28];
    std::snprintf(name, sizeof(name), "konohana01_%02d.png", 10 * getMyChar()->GetRow(ashu).miColour + 1);
    return name;
}
} // namespace

CUnitKonohana::CUnitKonohana(int ashu, float x, float y)
    : CUnitPlant(42, ashu, x, y, OrchardFrame(ashu), pAnimTables) {}

CUnitKonohana::~CUnitKonohana() = default;

void CUnitKonohana::LoadAnimations() {
    LoadPlantAnimations(pAnimTables, {{{0, 0}}, {{4, 0}}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}, 4.0f);
}

} // namespace Verdania
