// The world update: removal of finished units, merges of units made during the step, the enemy
// schedule, the starting units and the kind registry.
#include "game/forest/CUnitRender.h"

#include "../WorldFixture.h"
#include "game/forest/CUnitCreate.h"
#include "game/units/lifecycle/CUnitEgg.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Verdania {
namespace {

// A hand-made unit whose step runs a test's own code, joined to the world like a real unit.
class ProbeUnit : public CUnitBase {
public:
    // The kind is set before the unit joins the world. Joining does not put it on any list: each
    // test adds the probe to the list whose step it wants to observe.
    ProbeUnit(int kind, std::function<void(ProbeUnit&)> step) : mStep(std::move(step)) {
        miKindOne = kind;
        AddToWorld(nullptr, 0);
    }
    void Update(float dt) override {
        UpdateCommon(dt);
        // Counted before the test's code runs, so inside a step function miSteps == 1 means the
        // first step, not the second.
        ++miSteps;
        if (mStep) {
            mStep(*this);
        }
    }
    int miSteps = 0;
    std::function<void(ProbeUnit&)> mStep;
};

// The empty subclasses in this file give each group of tests its own suite name while sharing the
// WorldFixture set-up.
class KindRegistry : public WorldFixture {};

TEST_F(KindRegistry, EveryKeyHasItsListAndTheWorldStartsEmpty) {
    BuildWorld("", "");
    CUtil& u = util();
    EXPECT_EQ(u.GetAllCount(), 0);
    // Columns: key, the list it must reach.
    std::pair<int, CUnitList*> keys[] = {
        {20, u.mpSeedList},        {21, u.mpEggList},     {70, u.mpYoubunList},   {71, u.mpYoubunList},
        {80, u.mpEffectList},      {120, u.mpTamaList},   {121, u.mpTamaList},    {130, u.mpTamaList},
        {131, u.mpTamaList},       {132, u.mpTamaList},   {140, u.mpTamaList},    {296, u.mpTamaList},
        {100, u.mpEnemyList},      {103, u.mpEnemyList},  {110, u.mpEnemyList},   {113, u.mpEnemyList},
        {116, u.mpEnemyList},      {1000, u.mpEnemyList}, {30, u.mpTenList},      {31, u.mpTamatukuriList},
        {32, u.mpThirteenList},    {33, u.mpZusiList},    {34, u.mpGamouList},    {35, u.mpTenRedList},
        {40, u.mpHanaList},        {41, u.mpNawateList},  {42, u.mpKonohanaList}, {43, u.mpNGKList},
        {44, u.mpKoboreguchiList}, {50, u.mpKareList},    {60, u.mpShitaiList}};
    for (const auto& [key, list] : keys) {
        ASSERT_NE(list, nullptr) << key;
        // Checked with an ASSERT first because at() throws on a missing key, which would end the
        // test without naming the key.
        ASSERT_EQ(u.mKindListMap.count(key), 1u) << key;
        EXPECT_EQ(u.mKindListMap.at(key), list) << key;
    }
}

// Having a list does not make a kind buildable: 20, 21, 50, 80 and 120 are all registered keys,
// yet the factory must answer null for them, as it does for 36, 45 and 104.
TEST_F(KindRegistry, FactoryBuildsOnlyPlantsAnimalsAndMachines) {
    BuildWorld("", "");
    CUnitCreate* factory = GetGLUnitCreate();
    for (int kind : {36, 45, 104, 20, 21, 50, 80, 120}) {
        EXPECT_EQ(factory->CreateUnit(kind, 0, 10, 10), nullptr) << kind;
    }
    // Columns: kind built, species row, the kind the unit reports.
    for (int kind : {30,  31,  32,  33,  34,  35,  40,  41,  42,  43,  44,
                     100, 101, 102, 103, 110, 111, 112, 113, 114, 115, 116}) {
        // Kinds below 100 are built with row 0 and the others with row 7, so 44 gets row 0 and 100
        // gets row 7.
        CUnitBase* unit = factory->CreateUnit(kind, kind < 100 ? 0 : 7, 100, 200);
        ASSERT_NE(unit, nullptr) << kind;
        EXPECT_EQ(unit->miKindOne, kind);
    }
}

class WorldStepOrder : public WorldFixture {};

TEST_F(WorldStepOrder, EveryListIsSteppedOnceInTheWorldsFixedOrder) {
    BuildWorld("", "");
    CUtil& u = util();
    // Effects and shots fly first, then what grows (seeds, eggs, remains, nutrients), then plants,
    // then animals, and machines last, so a machine always sees the forest as it stands after it moved.
    const std::pair<const char*, CUnitList*> order[] = {
        {"effects", u.mpEffectList},   {"shots", u.mpTamaList},        {"seeds", u.mpSeedList},
        {"eggs", u.mpEggList},         {"withered", u.mpKareList},     {"corpses", u.mpShitaiList},
        {"nutrients", u.mpYoubunList}, {"Shrubs", u.mpHanaList},       {"Orchards", u.mpKonohanaList},
        {"Greenroofs", u.mpNGKList},   {"Palms", u.mpNawateList},      {"Trenches", u.mpKoboreguchiList},
        {"Dots", u.mpTenList},         {"Rawberries", u.mpTenRedList}, {"Ellyps", u.mpThirteenList},
        {"Rexes", u.mpGamouList},      {"Oozies", u.mpTamatukuriList}, {"Headrams", u.mpZusiList},
        {"machines", u.mpEnemyList}};
    std::vector<std::string> stepped;
    for (const auto& [name, list] : order) {
        // Each list gets one probe that records the list's name. The kind is 30 throughout, since
        // the list a probe sits on decides when it is stepped. The name is copied into the lambda
        // because the loop variable is gone by the time the step runs.
        list->Add(new ProbeUnit(30, [&stepped, name = name](ProbeUnit&) { stepped.push_back(name); }));
    }
    StepTicks(1);
    std::vector<std::string> expected;
    for (const auto& entry : order) {
        expected.push_back(entry.first);
    }
    // Comparing whole vectors also catches a list that is skipped or stepped twice, not just one
    // out of order.
    EXPECT_EQ(stepped, expected);
}

class WorldRemoval : public WorldFixture {};

TEST_F(WorldRemoval, ARetiredUnitIsGoneBeforeTheNextStepAndNoOneStillPointsAtIt) {
    BuildWorld("", "");
    CUtil& u = util();
    // The prey retires itself in its second step, so the first tick can show that an ordinary unit
    // stays on its list.
    ProbeUnit* prey = new ProbeUnit(30, [](ProbeUnit& self) {
        if (self.miSteps == 2) {
            self.Retire();
        }
    });
    u.mpTenList->Add(prey);
    // The hunter is stepped after the prey within the same step and must already see it as gone; the
    // shot and the nutrient hold it too.
    bool sawGone = false;
    // Looks only during step 2, the very tick in which the prey retires. Dots are stepped before
    // machines, so sawGone proves the target reads as gone before the removal at the end of the
    // tick has been checked.
    ProbeUnit* hunter = new ProbeUnit(110, [&](ProbeUnit& self) {
        if (self.miSteps == 2 && !self.FoodTargetExists()) {
            sawGone = true;
        }
    });
    hunter->mpFoodTarget = prey;
    hunter->mpTekiTarget = prey;
    u.mpEnemyList->Add(hunter);
    ProbeUnit* shot = new ProbeUnit(120, nullptr);
    shot->mpTekiTarget = prey;
    u.mpTamaList->Add(shot);
    ProbeUnit* food = new ProbeUnit(70, nullptr);
    food->mpFeedTarget = prey;
    u.mpYoubunList->Add(food);

    StepTicks(1);
    EXPECT_EQ(u.mpTenList->GetCount(), 1);
    StepTicks(1);
    EXPECT_TRUE(sawGone);
    EXPECT_EQ(u.mpTenList->GetCount(), 0);
    EXPECT_EQ(u.mpOffList->GetCount(), 0);
    // Every kind of holder is cleared, whichever list it is on: the shot and the nutrient were
    // stepped before the prey retired, so their pointers can only have been cleared after their
    // own step.
    EXPECT_EQ(hunter->mpFoodTarget, nullptr);
    EXPECT_EQ(hunter->mpTekiTarget, nullptr);
    EXPECT_EQ(shot->mpTekiTarget, nullptr);
    EXPECT_EQ(food->mpFeedTarget, nullptr);
    StepTicks(3);
    // 1 + 1 + 3 ticks: losing its target must not cost the hunter a step.
    EXPECT_EQ(hunter->miSteps, 5);
}

TEST_F(WorldRemoval, UnitsDyingTogetherLeaveTheirListsAndTheWorldLayerWhileTheRestKeepTheirOrder) {
    BuildWorld("", "");
    CUtil& u = util();
    auto dieAtOnce = [](ProbeUnit& self) { self.Retire(); };
    std::vector<ProbeUnit*> dots;
    for (int i = 0; i < 5; ++i) {
        // Dots 0, 2 and 4 die in their first step, while 1 and 3 get no step function and survive.
        // The explicit std::function is needed because a lambda and nullptr share no common type
        // for the conditional.
        dots.push_back(new ProbeUnit(30, i % 2 == 0 ? std::function<void(ProbeUnit&)>(dieAtOnce) : nullptr));
        u.mpTenList->Add(dots.back());
    }
    ProbeUnit* machine = new ProbeUnit(110, dieAtOnce);
    u.mpEnemyList->Add(machine);
    // Two of the dying hold each other; the survivors hold the dying and each other.
    dots[0]->mpFoodTarget = dots[2];
    dots[2]->mpTekiTarget = machine;
    machine->mpFoodTarget = dots[4];
    dots[1]->mpFriendTarget = dots[3];
    dots[1]->mpTekiTarget = machine;
    dots[3]->mpFoodTarget = dots[4];
    dots[3]->mpFeedTarget = dots[1];
    // Taken after all six probes have joined the layer, so the later difference counts departures
    // alone.
    const size_t layerBefore = world()->getChildrenCount();

    StepTicks(1);
    ASSERT_EQ(u.mpTenList->GetCount(), 2);
    EXPECT_EQ(u.mpTenList->Get(0), dots[1]);
    EXPECT_EQ(u.mpTenList->Get(1), dots[3]);
    EXPECT_EQ(u.mpEnemyList->GetCount(), 0);
    // Three dots and the machine leave: 3 + 1 = 4.
    EXPECT_EQ(world()->getChildrenCount(), layerBefore - 4);
    // Only pointers to the dying are cleared. The two survivors still hold each other, which rules
    // out a removal that simply wipes every target.
    EXPECT_EQ(dots[1]->mpFriendTarget, dots[3]);
    EXPECT_EQ(dots[1]->mpTekiTarget, nullptr);
    EXPECT_EQ(dots[3]->mpFoodTarget, nullptr);
    EXPECT_EQ(dots[3]->mpFeedTarget, dots[1]);
    StepTicks(1);
    // Closing the gaps in the list must neither skip a survivor nor step it twice on the next
    // tick.
    EXPECT_EQ(dots[1]->miSteps, 2);
}

TEST_F(WorldRemoval, AUnitStillAliveWhenListedIsKeptAndUnlisted) {
    BuildWorld("", "");
    CUtil& u = util();
    // Puts itself on the removal list without retiring. Being listed is therefore not enough to be
    // removed; the unit must also be dead.
    ProbeUnit* unit = new ProbeUnit(30, [&u](ProbeUnit& self) {
        if (self.miSteps == 1) {
            u.mpOffList->Add(&self);
        }
    });
    u.mpTenList->Add(unit);
    StepTicks(2);
    EXPECT_EQ(u.mpTenList->GetCount(), 1);
    EXPECT_EQ(u.mpOffList->GetCount(), 0);
    // The second step shows that the unit went on being updated after it was taken off the removal
    // list.
    EXPECT_EQ(unit->miSteps, 2);
}

class WorldMerge : public WorldFixture {};

TEST_F(WorldMerge, SeedsJoinAtTheMergeOrAtOnceDependingOnWhoMadeThem) {
    BuildWorld("", "");
    CUtil& u = util();
    ProbeUnit* bySeed = nullptr;
    ProbeUnit* byPlant = nullptr;
    // A seed that drops another seed while the seed list is stepped: the new one waits in the
    // temporary list.
    ProbeUnit* parentSeed = new ProbeUnit(20, [&](ProbeUnit& self) {
        if (self.miSteps == 1) {
            bySeed = new ProbeUnit(20, nullptr);
            u.mpTempSeedList->Add(bySeed);
        }
    });
    u.mpSeedList->Add(parentSeed);
    // A plant, stepped after the seeds, adds its seed straight to the seed list.
    ProbeUnit* plant = new ProbeUnit(40, [&](ProbeUnit& self) {
        if (self.miSteps == 1) {
            byPlant = new ProbeUnit(20, nullptr);
            u.mpSeedList->Add(byPlant);
            // Seeds are stepped before plants, so the parent's seed is already waiting here, and
            // this check fails if the merge happens before the plants' turn.
            EXPECT_EQ(u.mpTempSeedList->GetCount(), 1);
        }
    });
    u.mpHanaList->Add(plant);

    StepTicks(1);
    ASSERT_NE(bySeed, nullptr);
    ASSERT_NE(byPlant, nullptr);
    ASSERT_EQ(u.mpSeedList->GetCount(), 3);
    // The plant's seed went in directly during the tick, and the waiting one was appended by the
    // merge afterwards, giving parent, byPlant, bySeed.
    EXPECT_EQ(u.mpSeedList->Get(1), byPlant);
    EXPECT_EQ(u.mpSeedList->Get(2), bySeed);
    EXPECT_EQ(u.mpTempSeedList->GetCount(), 0);
    // Neither new seed has been stepped yet: both reached the list after its turn in this tick had
    // passed. They start together on the next one.
    EXPECT_EQ(bySeed->miSteps, 0);
    EXPECT_EQ(byPlant->miSteps, 0);
    StepTicks(1);
    EXPECT_EQ(bySeed->miSteps, 1);
    EXPECT_EQ(byPlant->miSteps, 1);
}

// Eggs come before every plant and animal list in the step order, so a unit hatched into the Dots
// list is there in time for that list's turn.
TEST_F(WorldMerge, AnAnimalHatchedDuringTheEggStepIsSteppedInTheSameStep) {
    BuildWorld("", "");
    CUtil& u = util();
    ProbeUnit* hatchling = nullptr;
    ProbeUnit* egg = new ProbeUnit(21, [&](ProbeUnit& self) {
        if (self.miSteps == 1) {
            hatchling = new ProbeUnit(30, nullptr);
            u.mpTenList->Add(hatchling);
        }
    });
    u.mpEggList->Add(egg);
    StepTicks(1);
    ASSERT_NE(hatchling, nullptr);
    EXPECT_EQ(hatchling->miSteps, 1);
}

class EnemySchedule : public WorldFixture {};

TEST_F(EnemySchedule, EntriesAtOneTimeSpawnTogetherInFileOrderAndAWarningOnlyWarns) {
    // time, x, y, kind (y is written as 600 - y in the file).
    BuildWorld("4\n"
               "10,100,300,110,\n"
               "10,200,300,101,\n"
               "5,0,0,302,\n"
               "30,300,300,100,\n",
               "");
    CUtil& u = util();
    // The warning entry has time 5 but stands third in the file, behind two entries for time 10.
    // It must still fire on the fifth tick, so an entry does not wait for those written above it.
    StepTicks(4);
    EXPECT_FALSE(u.mbWarningRequest);
    StepTicks(1);
    EXPECT_TRUE(u.mbWarningRequest);
    // Cleared by hand so that the last check can tell whether any later entry raises the warning
    // again.
    u.mbWarningRequest = false;
    EXPECT_EQ(u.mpEnemyList->GetCount(), 0);

    StepTicks(5);
    // Ten ticks have passed, and both entries for time 10 are in, in file order: 110 first, then
    // 101.
    ASSERT_EQ(u.mpEnemyList->GetCount(), 2);
    EXPECT_EQ(u.mpEnemyList->Get(0)->miKindOne, 110);
    EXPECT_EQ(u.mpEnemyList->Get(1)->miKindOne, 101);
    EXPECT_FLOAT_EQ(u.mpEnemyList->Get(0)->mfX, 100.0f);
    // Written as 300 in the file, so 600 - 300 = 300.
    EXPECT_FLOAT_EQ(u.mpEnemyList->Get(0)->mfY, 300.0f);

    // Runs on to tick 40, past the last entry at 30, which adds the third machine.
    StepTicks(30);
    EXPECT_EQ(u.mpEnemyList->GetCount(), 3);
    EXPECT_FALSE(u.mbWarningRequest);
}

class StartingUnits : public WorldFixture {};

TEST_F(StartingUnits, PresetsGiveEggsAndSeedsOfTheirRowCellAndHalfLife) {
    // x, y, kind (y is written as 600 - y in the file).
    BuildWorld("", "4\n"
                   "400,300,33,\n"
                   "100,100,40,\n"
                   "50,50,43,\n"
                   "10,10,37,\n");
    CUtil& u = util();
    ASSERT_EQ(u.mpEggList->GetCount(), 1);
    CUnitBase* egg = u.mpEggList->Get(0);
    // The preset names the grown kind, 33, but the unit placed is an egg of kind 21. The species
    // survives in the row, 14.
    EXPECT_EQ(egg->miKindOne, 21);
    EXPECT_EQ(egg->miAshu, 14);
    EXPECT_EQ(egg->miCellW, 128);
    EXPECT_EQ(egg->miCellH, 128);
    // Starting units begin at half of their full life: 30 / 2 = 15.
    EXPECT_EQ(egg->mfLife, 15.0f);
    EXPECT_EQ(egg->mfLifeMax, 30.0f);
    EXPECT_FLOAT_EQ(egg->mfX, 400.0f);
    EXPECT_FLOAT_EQ(egg->mfY, 300.0f);
    EXPECT_EQ(egg->mHitRect, eng::Rect(48, 68, 33, 36));
    EXPECT_EQ(egg->mDrawRect, eng::Rect(15, 18, 106, 100));

    ASSERT_EQ(u.mpSeedList->GetCount(), 2);
    // Seeds keep the file order, so kind 40 comes first with row 30 and a cell of 64, then kind 43
    // with row 42 and a cell of 128.
    EXPECT_EQ(u.mpSeedList->Get(0)->miAshu, 30);
    EXPECT_EQ(u.mpSeedList->Get(0)->miCellW, 64);
    EXPECT_EQ(u.mpSeedList->Get(1)->miAshu, 42);
    EXPECT_EQ(u.mpSeedList->Get(1)->miCellW, 128);
    // One egg and two seeds: the fourth entry, kind 37, adds no unit.
    EXPECT_EQ(u.GetAllCount(), 3);
}

} // namespace
} // namespace Verdania
