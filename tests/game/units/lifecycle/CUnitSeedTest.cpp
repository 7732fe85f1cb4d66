// Seeds: waiting, the family changes food brings, the burst, the room test and germination.
#include "game/units/lifecycle/CUnitSeed.h"

#include "../../WorldFixture.h"
#include "../ParameterRowOverride.h"
#include "game/data/CSaveData.h"
#include "game/data/CharPara.h"
#include "game/forest/CUnitCreate.h"
#include "game/units/lifecycle/CUnitGrowthRules.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Verdania {
namespace {

// Puts seeds and grown plants directly into the lists the tests count, so each test controls what
// stands on the floor before the first tick.
class SeedGermination : public WorldFixture {
protected:
    CUnitSeed* PlantSeed(int ashu, float x, float y) {
        return CUnitSeed::CreateSeed(ashu, x, y, true, util().mpSeedList);
    }
    // Scale 1.0 makes the shrub count as grown, so it claims its spacing; AYoungPlantDoesNotBlock
    // lowers the scale to show the difference.
    CUnitBase* GrownShrub(float x, float y) {
        CUnitBase* shrub = GetGLUnitCreate()->CreateUnit(40, 30, x, y);
        shrub->mfScale = 1.0f;
        util().mpHanaList->Add(shrub);
        return shrub;
    }
};

TEST_F(SeedGermination, ASeedWithRoomBecomesItsPlantAfterAThousandTicks) {
    BuildWorld("", "");
    CUnitSeed* seed = PlantSeed(30, 400, 300);
    // After 1000 steps the seed must still be a seed, and the change has to fall within the next
    // two, so sprouting too early fails as well as too late.
    StepTicks(1000);
    EXPECT_EQ(util().mpHanaList->GetCount(), 0);
    EXPECT_TRUE(util().mpSeedList->Contains(seed));
    StepTicks(2);
    EXPECT_EQ(util().mpSeedList->GetCount(), 0);
    ASSERT_EQ(util().mpHanaList->GetCount(), 1);
    CUnitBase* shrub = util().mpHanaList->Get(0);
    EXPECT_EQ(shrub->miAshu, 30);
    EXPECT_FLOAT_EQ(shrub->mfX, 400.0f);
    EXPECT_TRUE(CSaveData::GetUnLockedAshus(30));
}

TEST_F(SeedGermination, SeedsAtTheEdgeOrWithoutRoomVanishWithoutAPlant) {
    BuildWorld("", "");
    // The table holds the spacing squared; the root turns it into a distance that can be added to
    // the shrub's x.
    const float spacing = std::sqrt(getMyChar()->GetRow(30).mfSpacingSq);
    // With a spacing of zero, the last two seeds would lie on the shrub itself and the boundary
    // case would prove nothing.
    ASSERT_GT(spacing, 1.0f);
    GrownShrub(200, 200);
    // Columns: x, y of the seed; none may sprout.
    const float cases[][2] = {
        {400, 550},                    // above the sprouting band
        {800, 300},                    // exactly on the right edge
        {200 + spacing, 200},          // exactly at the shrub's spacing
        {200 + spacing * 0.5f, 200},   // inside it
    };
    for (const auto& c : cases) {
        PlantSeed(30, c[0], c[1]);
    }
    // One run serves all four seeds: a single sprout would raise the plant count from the shrub's
    // 1 to 2.
    StepTicks(1002);
    EXPECT_EQ(util().mpSeedList->GetCount(), 0);
    EXPECT_EQ(util().mpHanaList->GetCount(), 1);
}

TEST_F(SeedGermination, AYoungPlantDoesNotBlock) {
    BuildWorld("", "");
    CUnitBase* young = GrownShrub(200, 200);
    PlantSeed(30, 202, 200);
    // A living Shrub grows: it is nibbled back to 0.5 just before the seed tests for room.
    StepTicks(1000);
    young->mfScale = 0.5f;
    StepTicks(2);
    EXPECT_EQ(util().mpHanaList->GetCount(), 2);
}

TEST_F(SeedGermination, ASeedOutsideTheFloorIsRemovedOnItsFirstStep) {
    BuildWorld("", "");
    // One seed lies beyond each end of the floor's height. Unlike the seed at y 550 above, which
    // only has to be gone by tick 1002, these may not wait out their time.
    PlantSeed(30, 400, 25);
    PlantSeed(30, 400, 565);
    StepTicks(1);
    EXPECT_EQ(util().mpSeedList->GetCount(), 0);
}

// Food is written straight into the seed's counters instead of being drifted in by nutrients, so
// the tick in which the seed reacts is known.
class SeedFamilyChange : public SeedGermination {};

TEST_F(SeedFamilyChange, BlueAndRedInOneTickMakeAShrubAnOrchardThenAPalm) {
    BuildWorld("", "");
    CUnitSeed* seed = PlantSeed(30, 400, 300);
    seed->miBlueFood = 2;
    seed->miRedFood = 2;
    // A single step has to use up both counters, and kind and row must move together, from 40 and
    // 30 to 41 and 34.
    StepTicks(1);
    EXPECT_EQ(seed->miKindTwo, 41);
    EXPECT_EQ(seed->miAshu, 34);
    EXPECT_EQ(seed->miBlueFood, 0);
    EXPECT_EQ(seed->miRedFood, 0);
}

TEST_F(SeedFamilyChange, AGreenroofSeedGivenItsFourthBlueBurstsIntoShrubSeeds) {
    BuildWorld("", "");
    CUnitSeed* seed = PlantSeed(42, 400, 300);
    ASSERT_EQ(seed->miKindTwo, 43);
    // The ten ticks give the seed an age to keep: a count of 11 after the next step shows that the
    // burst does not restart its wait.
    StepTicks(10);
    seed->miBlueFood = 4;
    // Emptied just before the burst, because the played sounds are compared as a whole list.
    audio().clearCalls();
    StepTicks(1);
    EXPECT_EQ(seed->miKindTwo, 40);
    EXPECT_EQ(seed->miAshu, 30);
    EXPECT_EQ(seed->miAliveCount, 11);
    EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"sound/puu76.wav"});
    EXPECT_EQ(util().mpEffectList->GetCount(), 10);
    // The old seed stays in the list as a shrub seed, beside 16 new ones: 1 + 16 = 17.
    ASSERT_EQ(util().mpSeedList->GetCount(), 17);
    for (CUnitBase* child : *util().mpSeedList) {
        if (child == seed) {
            continue;
        }
        EXPECT_EQ(child->miAshu, 30);
        EXPECT_EQ(child->mfLife, 15.0f);
        // The scatter is bounded on each axis, not by a circle: a child at (475, 375) passes
        // although it lies about 106 away.
        EXPECT_LE(std::fabs(child->mfX - 400.0f), 75.0f);
        EXPECT_LE(std::fabs(child->mfY - 300.0f), 75.0f);
    }
}

TEST_F(SeedFamilyChange, AFamilyIgnoresTheColourItHasNoUseFor) {
    BuildWorld("", "");
    CUnitSeed* orchard = PlantSeed(38, 400, 300);
    // Nine is well above the amounts that change other families in these tests, so too little food
    // cannot be the reason nothing happens. The counter also has to stay at 9, not be spent.
    orchard->miRedFood = 9;
    StepTicks(1);
    EXPECT_EQ(orchard->miKindTwo, 42);
    EXPECT_EQ(orchard->miRedFood, 9);
}

class SpeciesChoice : public WorldFixture {
protected:
    void TearDown() override {
        // The forest power is static save data, so a value raised by one test is set back here.
        CSaveData::SetMoriPow(0);
        WorldFixture::TearDown();
    }
    // How often, in `draws` draws from row `ashu`, each row came out.
    std::map<int, int> Draw(int ashu, int draws) {
        // Rows that never came out have no entry, so count() gives 0 for them and size() is the
        // number of different rows drawn.
        std::map<int, int> seen;
        for (int i = 0; i < draws; ++i) {
            ++seen[CUnitGrowthRules::ChooseSpecies(ashu)];
        }
        return seen;
    }
};

TEST_F(SpeciesChoice, AWednesdayOnlyVariantComesOnWednesdaysOnly) {
    BuildWorld("", "");
    const CharParaRecord& worchard = getMyChar()->GetRow(41);
    // These checks pin the table row the test relies on. The row counts weekdays one higher than
    // the clock: its 4 is the clock's 3, and 0 in a row means any day.
    ASSERT_EQ(worchard.miParentAshu, 38);
    ASSERT_EQ(worchard.miWeekday, 4);
    // One above the row's need, so that only the weekday can hold the variant back.
    CSaveData::SetMoriPow(worchard.miNeedMoriPow + 1);

    CUtil::SetFixedClock(12, 3); // Wednesday
    // Whether the variant comes is a matter of chance even on its day, hence the many draws; on
    // Tuesday the count must be exactly zero.
    EXPECT_GT(Draw(38, 400)[41], 0);
    CUtil::SetFixedClock(12, 2); // Tuesday
    EXPECT_EQ(Draw(38, 400).count(41), 0u);
}

TEST_F(SpeciesChoice, WithoutForestPowerEverySeedBreedsTrue) {
    BuildWorld("", "");
    CSaveData::SetMoriPow(0);
    for (int ashu : {0, 6, 14, 30, 38, 42}) {
        std::map<int, int> seen = Draw(ashu, 50);
        EXPECT_EQ(seen.size(), 1u) << ashu;
        EXPECT_EQ(seen.begin()->first, ashu);
    }
}

TEST_F(SpeciesChoice, DayAndNightVariantsFollowTheClockAndTheLaterRowWins) {
    BuildWorld("", "");
    // Dot eggs (row 0) may become rows 1 to 3: row 1 only by day, row 2 only by night, row 3 never;
    // each is certain once its time has come.
    auto variant = [](int timeOfDay, int chance) {
        return [=](CharParaRecord& r) {
            r.miParentAshu = 0;
            r.miTimeOfDay = timeOfDay;
            r.miWeekday = 0;
            // A need of -1 lies below even a forest power of 0, so power never decides in this
            // test.
            r.miNeedMoriPow = -1;
            r.miChance = chance;
        };
    };
    ParameterRowOverride day(1, variant(1, 1));
    ParameterRowOverride night(2, variant(2, 1));
    ParameterRowOverride never(3, variant(0, 0));
    // Columns: hour, the row drawn. Day is 6:00 to 17:59.
    const int byHour[][2] = {{0, 2}, {5, 2}, {6, 1}, {12, 1}, {17, 1}, {18, 2}, {23, 2}};
    for (const auto& c : byHour) {
        CUtil::SetFixedClock(c[0], 3);
        EXPECT_EQ(CUnitGrowthRules::ChooseSpecies(0), c[1]) << "at " << c[0] << ":00";
    }
    // When both may come, the later row wins.
    ParameterRowOverride anyTime(2, variant(0, 1));
    // At noon the loop above drew row 1; now row 2 has no time limit either, and the same hour
    // must give 2.
    CUtil::SetFixedClock(12, 3);
    EXPECT_EQ(CUnitGrowthRules::ChooseSpecies(0), 2);
}

} // namespace
} // namespace Verdania
