// The Shrub family: its picture, chosen by colour row, and its three animations.
#include "game/units/plants/CUnitHana.h"

#include "engine/base/Log.h"
#include "game/data/CharPara.h"

#include <cstdio>

namespace Verdania {

std::vector<Korvel_Lib::Korvel_SpriteAnimation*> CUnitHana::pAnimTables;

namespace {
std::string ShrubFrame(int ashu) {
    char name[24];
    std::snprintf(name, sizeof(name), "hana01_%02d.png", 5 * getMyChar()->GetRow(ashu).miColour + 1);
    return name;
}
} // namespace

CUnitHana::CUnitHana(int ashu, float x, float y)
    : CUnitPlant(40, ashu, x, y, ShrubFrame(ashu), pAnimTables) {}

CUnitHana::~CUnitHana() {
    eng::logInfo("hanaしんだー");
}

void CUnitHana::LoadAnimations() {
    LoadPlantAnimations(pAnimTables, {{{0, 0}}, {{4, 0}}, {{1, 0}, {2, 0}, {3, 0}}}, 8.0f);
}

} // namespace Verdania
