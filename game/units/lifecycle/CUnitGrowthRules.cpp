// The start of the wait, the burst and the species draw shared by seeds and eggs.
#include "game/units/lifecycle/CUnitGrowthRules.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/creatures/CUnitGamou.h"
#include "game/units/creatures/CUnitKoboreguchi.h"
#include "game/units/creatures/CUnitNawate.h"
#include "game/units/creatures/CUnitTamatukuri.h"
#include "game/units/creatures/CUnitTen.h"
#include "game/units/creatures/CUnitTenRed.h"
#include "game/units/creatures/CUnitThirteen.h"
#include "game/units/creatures/CUnitZusi.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/units/plants/CUnitHana.h"
#include "game/units/plants/CUnitKonohana.h"
#include "game/units/plants/CUnitNGK.h"
#include "game/world/CUnitList.h"

namespace Verdania {

// Sets the family from the row before anything else can run, because the unit's animation and
// picture are later picked by miKindTwo. The age starts at 0 and is what Wait measures against
// kWaitTicks. The new animation state must exist before PlayAnimation, which does nothing while
// mpAnimState is null.
void CUnitGrowthRules::StartWaiting(CUnitBase& unit, int kindOne, int ashu, float x, float y) {
    if (ashu == -1) {
        eng::logInfo("ミスってんじゃん種");
    }
    const CharParaRecord& row = getMyChar()->GetRow(ashu);
    unit.miAlive = 1;
    unit.miKindOne = kindOne;
    unit.miKindTwo = row.miKind;
    unit.miAshu = ashu;
    unit.miBlueFood = 0;
    unit.miRedFood = 0;
    unit.miAliveCount = 0;
    unit.mfScale = 1.0f;
    unit.mfX = x;
    unit.mfY = y;
    unit.miColour = row.miColour;
    unit.mpAnimState = new Korvel_Lib::Korvel_SpriteAnimation_State();
    unit.AddToWorld(nullptr, 0);
}

void CUnitGrowthRules::PlayAnimation(CUnitBase& unit,
                                     const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& table,
                                     int entry) {
    // A table too short for the entry leaves both the running animation and miAnimIndex as they
    // were, so the two keep agreeing. Entry 3 needs a table of at least four.
    if (unit.mpAnimState != nullptr && entry < static_cast<int>(table.size())) {
        unit.mpAnimState->ChangeAnimation(table[static_cast<size_t>(entry)]);
        unit.miAnimIndex = entry;
    }
}

// The edges themselves still count as floor: x 800 or y 560 stays, anything beyond is off.
bool CUnitGrowthRules::OffFloor(const CUnitBase& unit, float minY) {
    return unit.mfX < 0.0f || unit.mfX > 800.0f || unit.mfY < minY || unit.mfY > 560.0f ||
           !IsSpeciesRow(unit.miAshu);
}

// Narrower than OffFloor at the bottom and along the edges. A seed at y 550 waits out its whole
// time, then fails here and retires without leaving a plant.
bool CUnitGrowthRules::InGrowingField(const CUnitBase& unit) {
    return unit.mfX > 0.0f && unit.mfX < 800.0f && unit.mfY > 0.0f && unit.mfY < 540.0f;
}

// The family comes from the unit's current miKindTwo, which food may have changed, and only the
// row comes from the draw. A kind without a class gives nullptr, which JoinKindList accepts and
// the caller receives.
CUnitBase* CUnitGrowthRules::GrowUp(const CUnitBase& unit) {
    const int chosen = ChooseSpecies(unit.miAshu);
    CSaveData::SetUnLockedAshus(chosen);
    CUnitBase* grown = NewFamilyMember(unit.miKindTwo, chosen, unit.mfX, unit.mfY);
    JoinKindList(grown);
    return grown;
}

// Handles the same kinds as FamilyWord. A new family needs a case in both, or its units will have
// no frame names.
CUnitBase* CUnitGrowthRules::NewFamilyMember(int kind, int ashu, float x, float y) {
    switch (kind) {
    case 30:
        return new CUnitTen(ashu, x, y);
    case 31:
        return new CUnitTamatukuri(ashu, x, y);
    case 32:
        return new CUnitThirteen(ashu, x, y);
    case 33:
        return new CUnitZusi(ashu, x, y);
    case 34:
        return new CUnitGamou(ashu, x, y);
    case 35:
        return new CUnitTenRed(ashu, x, y);
    case 40:
        return new CUnitHana(ashu, x, y);
    case 41:
        return new CUnitNawate(ashu, x, y);
    case 42:
        return new CUnitKonohana(ashu, x, y);
    case 43:
        return new CUnitNGK(ashu, x, y);
    case 44:
        return new CUnitKoboreguchi(ashu, x, y);
    default:
        return nullptr;
    }
}

int CUnitGrowthRules::ChooseSpecies(int ashu) {
    CUtil* util = getMyUtil();
    // The clock is read once per draw: a variant's conditions are judged at one moment.
    const int hour = util->getHour();
    // Hours 6 to 17 count as 1 and the rest as 2, leaving 0 in a row free to mean any time.
    const int timeOfDay = (hour >= 6 && hour <= 17) ? 1 : 2;
    // The shift by one keeps a getWday of 0 apart from a row's 0, which means any day.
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
        // The comparison is strict: a row needing 10 passes at 11, not at 10.
        if (!(moriPow > row.miNeedMoriPow)) {
            continue;
        }
        // Also keeps the modulo below from dividing by zero.
        if (row.miChance <= 0) {
            continue;
        }
        // A hit does not end the loop, so a later variant overwrites an earlier one. With two
        // eligible variants of chance 2 and then 4, the second wins 1/4 of the draws, the first
        // 1/2 of the remaining 3/4, that is 3/8, and the parent row keeps 3/8.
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

void CUnitGrowthRules::BurstStart(const CUnitBase& unit) {
    Korvel_SoundManager::PlaySound(23);
    const float x = unit.mfX;
    const float y = unit.mfY;
    CUtil* util = getMyUtil();
    for (int i = 0; i < 10; ++i) {
        // The cast comes before the division so tenths survive: a remainder of 87 gives 37, then
        // 3.7. Each draw has its own statement, which fixes the order in which random numbers are
        // used; as call arguments their order would be unspecified. Here vx and vy span -5.0 to
        // 4.9, vz 0 to -19.8, and spin -2.0 to 2.9.
        const float vx = static_cast<float>(util->Rand() % 100 - 50) / 10.0f;
        const float vy = static_cast<float>(util->Rand() % 100 - 50) / 10.0f;
        const float vz = -static_cast<float>(util->Rand() % 100) / 5.0f;
        const float spin = static_cast<float>(util->Rand() % 50 - 20) / 10.0f;
        CUnitEffect::CreateEffect(304, 12, 0.8f, x, y, 0.0f, 0.0f, vx, vy, vz, spin);
    }
}

// Overwrites mpSprite without removing an earlier picture, so a redraw must call RemovePicture
// first, as Wait does.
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
    // Cleared even when there is no world layer, so a second call returns at the first test.
    unit.mpSprite = nullptr;
}

void CUnitGrowthRules::JoinKindList(CUnitBase* unit) {
    if (unit == nullptr) {
        return;
    }
    auto& map = getMyUtil()->mKindListMap;
    // Uses find rather than indexing, so a kind without a list does not gain an empty entry in the
    // map.
    auto it = map.find(unit->miKindOne);
    if (it != map.end() && it->second != nullptr) {
        it->second->Add(unit);
    }
}

} // namespace Verdania
