// The species draw and the burst smoke shared by seeds and eggs.
#include "game/units/lifecycle/CUnitGrowthRules.h"

#include "engine/scene/Sprite.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/world/CUnitList.h"

namespace Verdania {

int CUnitGrowthRules::ChooseSpecies(int ashu) {
    CUtil* util = getMyUtil();
    // The clock is read once per draw: a variant's conditions are judged at one moment.
    const int hour = util->getHour();
    const int timeOfDay = (hour >= 6 && hour <= 17) ? 1 : 2;
    const int weekday = util->getWday() + 1;
    const int moriPow = CSaveData::GetMoriPow();
    const CharPara* table = getMyChar();
    int chosen = ashu;
    for (int r = 0; r < CharPara::kRowCount; ++r) {
        const CharParaRecord& row = table->GetRow(r);
        if (row.miParentAshu != ashu) {
            continue;
        }
        if (row.miTimeOfDay != 0 && row.miTimeOfDay != timeOfDay) {
            continue;
        }
        if (row.miWeekday != 0 && row.miWeekday != weekday) {
            continue;
        }
        if (!(moriPow > row.miNeedMoriPow)) {
            continue;
        }
        if (row.miChance <= 0) {
            continue;
        }
        if (util->Rand() % row.miChance == 0) {
            chosen = r;
        }
    }
    return chosen;
}

const char* CUnitGrowthRules::FamilyWord(int kind) {
    switch (kind) {
    case 30:
        return "ten";
    case 31:
        return "tamatukuri";
    case 32:
        return "thirteen";
    case 33:
        return "zusi";
    case 34:
        return "gamou";
    case 35:
        return "ten_r";
    case 40:
        return "hana";
    case 41:
        return "nawate";
    case 42:
        return "konohana";
    case 43:
        return "ngk";
    case 44:
        return "koboreguchi";
    default:
        return nullptr;
    }
}

void CUnitGrowthRules::BurstSmoke(float x, float y) {
    CUtil* util = getMyUtil();
    for (int i = 0; i < 10; ++i) {
        const float vx = static_cast<float>(util->Rand() % 100 - 50) / 10.0f;
        const float vy = static_cast<float>(util->Rand() % 100 - 50) / 10.0f;
        const float vz = -static_cast<float>(util->Rand() % 100) / 5.0f;
        const float spin = static_cast<float>(util->Rand() % 50 - 20) / 10.0f;
        CUnitEffect::CreateEffect(304, 12, 0.8f, x, y, 0.0f, 0.0f, vx, vy, vz, spin);
    }
}

void CUnitGrowthRules::ShowFloorPicture(CUnitBase& unit, const char* frameName) {
    eng::Sprite* sprite = frameName != nullptr ? eng::Sprite::createWithSpriteFrameName(frameName) : nullptr;
    unit.mpSprite = sprite != nullptr ? sprite : eng::Sprite::create();
    unit.mpSprite->setPosition(unit.mfX, unit.mfY);
    unit.mpSprite->setScale(unit.mfScale);
    if (eng::Node* world = getMyUtil()->getTargetNode()) {
        world->addChild(unit.mpSprite, 2);
    }
}

void CUnitGrowthRules::RemovePicture(CUnitBase& unit) {
    if (unit.mpSprite == nullptr) {
        return;
    }
    if (eng::Node* world = getMyUtil()->getTargetNode()) {
        world->removeChild(unit.mpSprite, true);
    }
    unit.mpSprite = nullptr;
}

void CUnitGrowthRules::JoinKindList(CUnitBase* unit) {
    if (unit == nullptr) {
        return;
    }
    auto& map = getMyUtil()->mKindListMap;
    auto it = map.find(unit->miKindOne);
    if (it != map.end() && it->second != nullptr) {
        it->second->Add(unit);
    }
}

} // namespace Verdania
