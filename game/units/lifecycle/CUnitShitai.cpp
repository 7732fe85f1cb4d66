// Corpses: the death frames of each animal family, being eaten, and the decay into food.
#include "game/units/lifecycle/CUnitShitai.h"

#include "engine/scene/Sprite.h"
#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/lifecycle/CUnitGrowthRules.h"
#include "game/units/lifecycle/CUnitRemains.h"

#include <cstdio>

namespace Verdania {

namespace {
// The death animation of every animal family lies on this row of its sheet.
constexpr int kDeathRow = 2;
} // namespace

CUnitShitai::CUnitShitai(CUnitBase* dead) {
    miKindOne = 60;
    CUnitRemains::TakeOver(*this, dead);
    miAlive = 1;
    miAliveCount = 0;
    // Without a death cell (the animal had not switched to its death animation) the corpse shows nothing.
    CUnitRemains::ShowPicture(*this, TextureNameSet() ? mszFrameName : nullptr, 2);
}

CUnitShitai::~CUnitShitai() = default;

CUnitShitai* CUnitShitai::CreateFrom(CUnitBase* dead) {
    auto* corpse = new CUnitShitai(dead);
    CUnitRemains::Replace(*corpse, getMyUtil()->mpShitaiList, dead);
    return corpse;
}

bool CUnitShitai::TextureNameSet() {
    if (mpAnimState == nullptr || mpAnimState->GetRow() != kDeathRow) {
        return false;
    }
    const char* word = (miKindTwo >= 30 && miKindTwo <= 35) ? CUnitGrowthRules::FamilyWord(miKindTwo) : nullptr;
    if (word == nullptr) {
        return false;
    }
    const int cell = mpAnimState->GetCol() + 13;
    const int sheet = getMyChar()->GetRow(miAshu).miSheet + 1;
    std::snprintf(mszFrameName, sizeof mszFrameName, "%s0%d%s_%d%d.png", word, sheet,
                  CUnitGrowthRules::SheetInfix(miKindTwo),
                  (cell / 10) % 10, cell % 10);
    return true;
}

void CUnitShitai::UpdateSpriteTextureSet() {
    if (mpSprite == nullptr) {
        return;
    }
    // Off the death row the previous frame stays.
    if (TextureNameSet()) {
        mpSprite->setSpriteFrame(mszFrameName);
    }
    mpSprite->setFlippedX(mpAnimState != nullptr && mpAnimState->GetFlip());
}

void CUnitShitai::ReleaseAnimState() {
    delete mpAnimState;
    mpAnimState = nullptr;
}

void CUnitShitai::Update(float dt) {
    if (miAlive == 0) {
        return;
    }
    CUnitRemains::Step(*this, dt);
}

void CUnitShitai::UpdateAnimation(float dt) {
    if (mpAnimState != nullptr) {
        mpAnimState->Update(dt);
    }
    UpdateSpriteTextureSet();
    if (mpSprite != nullptr) {
        mpSprite->setScale(mfScale);
    }
}

void CUnitShitai::LoadAnimations() {}

} // namespace Verdania
