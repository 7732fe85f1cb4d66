// Withered plants: the withering frames of each plant family and the decay into food.
#include "game/units/lifecycle/CUnitKare.h"

#include "engine/scene/Sprite.h"
#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/lifecycle/CUnitGrowthRules.h"
#include "game/units/lifecycle/CUnitRemains.h"

#include <cstdio>

namespace Verdania {

CUnitKare::CUnitKare(CUnitBase* dead) {
    miKindOne = 50;
    // Must come first: the colour lookup and TextureNameSet below read the species row, family and
    // animation state that this copies.
    CUnitRemains::TakeOver(*this, dead);
    miColour = getMyChar()->GetRow(miAshu).miColour;
    miAlive = 1;
    miAliveCount = 0;
    CUnitRemains::ShowPicture(*this, TextureNameSet() ? mszFrameName : nullptr, SettingZOrder());
}

CUnitKare::~CUnitKare() = default;

// The constructor has already taken the animation state when Replace retires the plant, so the
// plant holds none by then.
CUnitKare* CUnitKare::CreateFrom(CUnitBase* dead) {
    auto* kare = new CUnitKare(dead);
    CUnitRemains::Replace(*kare, getMyUtil()->mpKareList, dead);
    return kare;
}

// Turns the animation cell into a two-digit frame number. For kind 40 with colour 2, column 3 and
// sheet 0, the cell is 5*2+3+1 = 14 and the name is hana01_14.png. For kind 42 with colour 1, row
// 1 and column 2 it is 10+5+2+1 = 18. Without an animation state, column and row count as 0.
bool CUnitKare::TextureNameSet() {
    const int col = mpAnimState != nullptr ? mpAnimState->GetCol() : 0;
    const int row = mpAnimState != nullptr ? mpAnimState->GetRow() : 0;
    int cell = 0;
    switch (miKindTwo) {
    case 40:
        cell = 5 * miColour + col + 1;
        break;
    case 41:
    case 44:
        cell = col + 17;
        break;
    case 42:
        cell = 10 * miColour + 5 * row + col + 1;
        break;
    case 43:
        cell = col + 1;
        break;
    default:
        mszFrameName[0] = '\0';
        return false;
    }
    const char* word = CUnitGrowthRules::FamilyWord(miKindTwo);
    const int sheet = getMyChar()->GetRow(miAshu).miSheet + 1;
    std::snprintf(mszFrameName, sizeof mszFrameName, "%s0%d_%d%d.png", word, sheet, (cell / 10) % 10, cell % 10);
    return true;
}

void CUnitKare::UpdateSpriteTextureSet() {
    // When no name can be composed, the previous frame and its mirroring both stay.
    if (mpSprite == nullptr || !TextureNameSet()) {
        return;
    }
    mpSprite->setSpriteFrame(mszFrameName);
    mpSprite->setFlippedX(mpAnimState != nullptr && mpAnimState->GetFlip());
}

// Step calls back into this class's UpdateAnimation through the virtual method until the decay.
void CUnitKare::Update(float dt) { CUnitRemains::Step(*this, dt); }

// The state advances first, so the picture shows this tick's cell rather than the last one's.
void CUnitKare::UpdateAnimation(float dt) {
    if (mpAnimState != nullptr) {
        mpAnimState->Update(dt);
    }
    UpdateSpriteTextureSet();
}

void CUnitKare::LoadAnimations() {}

} // namespace Verdania
