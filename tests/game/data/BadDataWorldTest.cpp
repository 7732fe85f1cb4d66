// A world run on a species table and a stage file that a careless or hostile edit has broken: the
// numbers the loaders let through keep the forest as a player would recognise it.
#include "../WorldFixture.h"
#include "engine/base/Log.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/units/plants/CUnitHana.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace Verdania {
namespace {

constexpr int kShrubRow = 30;

class BadSpeciesWorld : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        for (int r = 0; r < CharPara::kRowCount; ++r) {
            mSaved[static_cast<size_t>(r)] = getMyChar()->GetRow(r);
        }
    }
    void TearDown() override {
        for (int r = 0; r < CharPara::kRowCount; ++r) {
            getMyChar()->SetRow(r, mSaved[static_cast<size_t>(r)]);
        }
        WorldFixture::TearDown();
    }

    // Loads the authored species table with some fields (by position 1-35) of row `ashu` replaced.
    void LoadTableWith(int ashu, const std::map<int, std::string>& fields) {
        std::ifstream in(std::string(VERDANIA_SOURCE_DIR) + "/assets/data/char_para.dat");
        std::string text;
        std::string line;
        for (int row = 0; std::getline(in, line); ++row) {
            if (row == ashu) {
                std::stringstream cells(line);
                std::string cell;
                std::string edited;
                for (int pos = 1; std::getline(cells, cell, ','); ++pos) {
                    edited += (fields.count(pos) ? fields.at(pos) : cell) + ",";
                }
                line = edited;
            }
            text += line + "\n";
        }
        eng::LogCapture log;
        getMyChar()->LoadParamsFromText(text, "data/char_para.dat");
        mLog = log.lines();
    }

    // A grown Shrub at (x, 300) that is past its first thousand ticks and will not wither.
    CUnitHana* OldShrub(float x) {
        auto* shrub = new CUnitHana(kShrubRow, x, 300);
        shrub->mfAliveTime = 1001;
        shrub->mfLife = 100000;
        util().mpHanaList->Add(shrub);
        return shrub;
    }

    std::array<CharParaRecord, CharPara::kRowCount> mSaved{};
    std::vector<std::string> mLog;
};

TEST_F(BadSpeciesWorld, ChancesOfOneInZeroOrInTwoBillionAreNeitherAFloodNorCertain) {
    // Birth chance 0 and forest-power chance INT_MAX: each once read as "every tick".
    LoadTableWith(kShrubRow, {{21, "0"}, {29, "2147483647"}});
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0], "data/char_para.dat:31: species row 30: birth chance 0 is below 60; using 60");
    BuildWorld("", "");
    for (float x : {100.0f, 250.0f, 400.0f, 550.0f, 700.0f}) {
        OldShrub(x);
    }
    CSaveData::SetMoriPow(0);
    StepTicks(600);
    // Five shrubs at one in 60 drop about fifty seeds in ten seconds, and earn no forest power.
    EXPECT_GT(util().mpSeedList->GetCount(), 10);
    EXPECT_LT(util().mpSeedList->GetCount(), 150);
    EXPECT_EQ(CSaveData::GetMoriPow(), 0);
}

TEST_F(BadSpeciesWorld, AWitheredShrubWithABillionFoodLeavesAHandfulOfNutrients) {
    LoadTableWith(kShrubRow, {{27, "1000000000"}, {28, "1000000000"}});
    EXPECT_EQ(mLog.size(), 2u);
    BuildWorld("", "");
    CUnitHana* shrub = OldShrub(400);
    shrub->mfLife = -1;
    StepTicks(1);
    ASSERT_EQ(util().mpKareList->GetCount(), 1);
    StepUntil([&] { return util().mpKareList->GetCount() == 0; }, 5000);
    ASSERT_EQ(util().mpKareList->GetCount(), 0);
    EXPECT_EQ(util().mpYoubunList->GetCount(), 200);
}

class BadStageWorld : public WorldFixture {};

TEST_F(BadStageWorld, APlantInTheMachineScheduleIsSkippedAndNeverMultiplies) {
    eng::LogCapture log;
    BuildWorld("2\n0,480,300,40,\n0,100,100,999,\n", "");
    StepTicks(600);
    EXPECT_EQ(util().mpEnemyList->GetCount(), 0);
    EXPECT_EQ(util().mpHanaList->GetCount(), 0);
    EXPECT_EQ(util().mpKareList->GetCount(), 0);
    EXPECT_EQ(util().mpYoubunList->GetCount(), 0);
    EXPECT_TRUE(log.contains(":2: schedule entry kind 40 is a plant or an animal, not a machine; skipped"));
    EXPECT_TRUE(log.contains(":3: schedule entry kind 999 is unknown; skipped"));
}

} // namespace
} // namespace Verdania
