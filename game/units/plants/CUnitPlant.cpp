// The shared life of the plants that only grow: sprite and flash copy, the per-tick order of forest
// power, ageing, growth, withering and seed drops.
#include "game/units/plants/CUnitPlant.h"

#include "engine/scene/Sprite.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/lifecycle/CUnitKare.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/world/CUnitList.h"

#include <algorithm>

namespace Verdania {

CUnitPlant::CUnitPlant(int kind, int ashu, float x, float y, const std::string& frameName,
                       const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& tables)
    : mrTables(tables) {
    miAshu = ashu;
    miKindOne = kind;
    mpAnimState = new Korvel_Lib::Korvel_SpriteAnimation_State();
    mpAnimState->ChangeAnimation(Entry(0));
    const CharParaRecord& row = Row();
    mfLifeMax = static_cast<float>(row.miLifeMax);
    mfLife = static_cast<float>(row.miLife);
    mfScale = 0.6f;
    miAliveCount = 0;
    mfX = x;
    mfY = y;
    miColour = row.miColour;
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frameName);
    if (sprite == nullptr) {
        // A missing picture must not cost the plant its life: it lives on as an empty sprite.
        sprite = eng::Sprite::create();
    }
    mpSprite = sprite;
    mpSprite->setScale(mfScale);
    mpSprite->setPosition(x, y);
    AddToWorld(mpSprite, SettingZOrder());
    CreateFlashSprite();
}

const CharParaRecord& CUnitPlant::Row() const {
    return getMyChar()->GetRow(miAshu);
}

Korvel_Lib::Korvel_SpriteAnimation* CUnitPlant::Entry(int index) const {
    if (index < 0 || index >= static_cast<int>(mrTables.size())) {
        return nullptr;
    }
    return mrTables[static_cast<size_t>(index)];
}

void CUnitPlant::LoadPlantAnimations(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& tables,
                                     const std::vector<std::vector<std::pair<int, int>>>& frames,
                                     float time) {
    tables.clear();
    for (const auto& cells : frames) {
        Korvel_Lib::Korvel_SpriteAnimation* anim = NewSharedAnimation();
        anim->SetSpriteIndex(0);
        for (const auto& [column, row] : cells) {
            anim->AddFrame(0, column, row, time);
        }
        tables.push_back(anim);
    }
}

void CUnitPlant::Update(float dt) {
    const CharParaRecord& row = Row();
    CUtil* util = getMyUtil();
    if (util->RandInterp(row.miMoriPowChance) == 0) {
        CSaveData::AddMoriPower(1);
    }
    if (AliveCountModulus(row.miAgeTicks)) {
        mfLife -= 1.0f;
    }
    if (AliveCountModulus(60)) {
        mfScale = std::min(1.0f, mfScale + row.mfGrowth);
        if (mpSprite != nullptr) {
            mpSprite->setScale(mfScale);
        }
    }
    if (mfLife < 0.0f) {
        Wither();
        return;
    }
    Watch();
    DropSeed();
    UpdateCommon(dt);
}

void CUnitPlant::UpdateAnimation(float dt) {
    if (mpAnimState != nullptr) {
        mpAnimState->Update(dt);
    }
}

void CUnitPlant::Wither() {
    CUtil* util = getMyUtil();
    miKindTwo = miKindOne;
    miAliveCount = 0;
    miAlive = 0;
    if (mpAnimState != nullptr) {
        mpAnimState->ChangeAnimation(Entry(2));
    }
    auto* kare = new CUnitKare(this);
    util->mpKareList->Add(kare);
    // The withered plant plays the withering on from here and deletes the state when it goes.
    if (kare->mpAnimState == mpAnimState) {
        mpAnimState = nullptr;
    }
    Retire();
}

void CUnitPlant::DropSeed() {
    const CharParaRecord& row = Row();
    CUtil* util = getMyUtil();
    if (miAliveCount <= 1000 || util->RandInterp(row.miBirthChance) != 0) {
        return;
    }
    const float x = mfX + static_cast<float>(util->RandOffset(row.miBirthRange));
    const float y = mfY + static_cast<float>(util->RandOffset(row.miBirthRange));
    auto* seed = new CUnitSeed(miAshu, x, y);
    seed->mpAnimState->ChangeAnimation(Entry(1));
    DressSeed(seed);
    seed->CUnitSpriteDraw();
    // The seed list has been stepped already in this tick, so the seed joins it at once.
    util->mpSeedList->Add(seed);
}

} // namespace Verdania
