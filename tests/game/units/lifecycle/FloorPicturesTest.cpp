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

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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
    // The pictures each species' corpse or withered plant shows, in order, from the moment it dies
    // until it decays into food.
    std::map<int, std::vector<std::string>> films;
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
        std::vector<std::string>& film = films[row];
        for (int t = 0; t < 1000 && remains->Contains(left); ++t) {
            const char* name = kind >= 40 ? static_cast<CUnitKare*>(left)->mszFrameName
                                          : static_cast<CUnitShitai*>(left)->mszFrameName;
            if (name[0] != '\0' && (film.empty() || film.back() != name)) {
                EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->hasSpriteFrame(name))
                    << name << " (row " << row << ")";
                film.push_back(name);
            }
            StepTicks(1);
        }
        util().ReleaseAllLists();
    }
    // Columns: species row, the frame name before its two-digit cell, the first and last cell shown;
    // one row of every family, where the cell hangs on the row's colour, one of another colour.
    const struct {
        int row;
        const char* prefix;
        int first, last;
    } cases[] = {{0, "ten01_", 13, 16},         {4, "ten_r01_", 13, 16},     {6, "tamatukuri01a_", 13, 16},
                 {10, "thirteen01a_", 13, 16},  {14, "zusi01a_", 13, 16},    {22, "gamou01a_", 13, 16},
                 {30, "hana01_", 2, 4},         {31, "hana01_", 7, 9},       {34, "nawate01_", 17, 20},
                 {38, "konohana01_", 6, 10},    {39, "konohana01_", 16, 20}, {43, "ngk02_", 2, 6},
                 {46, "koboreguchi01_", 17, 20}};
    for (const auto& c : cases) {
        std::vector<std::string> expected;
        for (int cell = c.first; cell <= c.last; ++cell) {
            char name[48];
            std::snprintf(name, sizeof name, "%s%02d.png", c.prefix, cell);
            expected.push_back(name);
        }
        EXPECT_EQ(films[c.row], expected) << "row " << c.row;
    }
}

} // namespace
} // namespace Verdania
