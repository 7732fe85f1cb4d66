// What lies on the forest floor is drawn from the unit sheets: the seed of every plant row, the egg of
// every animal row, and the corpse or withered plant every species leaves when it dies.
#include "game/units/lifecycle/CUnitEgg.h"
#include "game/units/lifecycle/CUnitKare.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/units/lifecycle/CUnitShitai.h"

#include "../enemies/MachineFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/services/CUtil.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Verdania {
namespace {

class FloorPictures : public MachineFixture {
protected:
    static eng::SpriteFrame* Frame(const char* name) {
        return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
};

TEST_F(FloorPictures, EverySeedAndEggShowsItsFamilysPicture) {
    BuildWorld("", "");
    for (int row = 0; row < 50; ++row) {
        const bool plant = CUtil::GetTypeAnimalTypeFromAnimalIndex(row) >= 40;
        CUnitBase* unit = plant ? static_cast<CUnitBase*>(new CUnitSeed(row, 400, 300))
                                : static_cast<CUnitBase*>(new CUnitEgg(row, 400, 300));
        if (plant) {
            static_cast<CUnitSeed*>(unit)->CUnitSpriteDraw();
        } else {
            static_cast<CUnitEgg*>(unit)->CUnitSpriteDraw();
        }
        ASSERT_NE(unit->mpSprite, nullptr) << "row " << row;
        EXPECT_NE(unit->mpSprite->getSpriteFrame(), nullptr) << "row " << row << " has no picture";
    }
    // Columns: species row, the picture its seed or egg shows.
    const std::pair<int, const char*> spots[] = {{0, "ten01_17.png"},         {4, "ten_r01_17.png"},
                                                 {6, "tamatukuri01a_17.png"}, {22, "gamou01a_17.png"},
                                                 {30, "hana01_05.png"},       {42, "ngk01_07.png"}};
    for (const auto& [row, name] : spots) {
        const bool plant = row >= 30;
        CUnitBase* unit = plant ? static_cast<CUnitBase*>(new CUnitSeed(row, 400, 300))
                                : static_cast<CUnitBase*>(new CUnitEgg(row, 400, 300));
        if (plant) {
            static_cast<CUnitSeed*>(unit)->CUnitSpriteDraw();
        } else {
            static_cast<CUnitEgg*>(unit)->CUnitSpriteDraw();
        }
        EXPECT_EQ(unit->mpSprite->getSpriteFrame(), Frame(name)) << "row " << row;
    }
}

TEST_F(FloorPictures, EverySpeciesDiesIntoRemainsDrawnFromTheSheets) {
    BuildWorld("", "");
    std::set<std::string> shown;
    for (int row = 0; row < 50; ++row) {
        const int kind = CUtil::GetTypeAnimalTypeFromAnimalIndex(row);
        CUnitBase* unit = GetGLUnitCreate()->CreateUnit(kind, row, 400, 300);
        ASSERT_NE(unit, nullptr) << "row " << row;
        util().mKindListMap[kind]->Add(unit);
        unit->mfLife = -1.0f;
        StepTicks(1);
        CUnitList* remains = kind >= 40 ? util().mpKareList : util().mpShitaiList;
        ASSERT_EQ(remains->GetCount(), 1) << "row " << row << " left no remains";
        CUnitBase* left = remains->Get(0);
        // The remains play out their picture: every frame they name must be on the sheets.
        for (int t = 0; t < 60 && remains->Contains(left); ++t) {
            const char* name = kind >= 40 ? static_cast<CUnitKare*>(left)->mszFrameName
                                          : static_cast<CUnitShitai*>(left)->mszFrameName;
            if (name[0] != '\0') {
                EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->hasSpriteFrame(name))
                    << name << " (row " << row << ")";
                shown.insert(name);
            }
            StepTicks(1);
        }
        util().ReleaseAllLists();
    }
    for (const char* spot : {"ten01_13.png", "gamou01a_16.png", "hana01_02.png", "ngk01_02.png",
                             "koboreguchi01_17.png", "konohana01_40.png"}) {
        EXPECT_EQ(shown.count(spot), 1u) << spot << " never shown";
    }
}

} // namespace
} // namespace Verdania
