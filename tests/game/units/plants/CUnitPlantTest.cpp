// Flowering plants and trees on a small world: withering, growth, seed drops and the trees' fruit.
#include "game/units/creatures/CUnitTen.h"
#include "game/units/plants/CUnitHana.h"
#include "game/units/plants/CUnitKonohana.h"
#include "game/units/plants/CUnitNGK.h"

#include "../../WorldFixture.h"
#include "../ParameterRowOverride.h"
#include "../StandInMachine.h"
#include "engine/scene/Sprite.h"
#include "game/data/CSaveData.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Verdania {
namespace {

class PlantLife : public WorldFixture {
protected:
    // A plant of the family `kind` and row `ashu` at (x, y), listed like a sprouted seed's plant.
    CUnitBase* Plant(int kind, int ashu, float x = 400, float y = 300) {
        CUnitBase* plant = nullptr;
        if (kind == 40) {
            plant = new CUnitHana(ashu, x, y);
        } else if (kind == 42) {
            plant = new CUnitKonohana(ashu, x, y);
        } else {
            // Every other kind ends up here, so callers pass 43; another number would list this
            // tree under a foreign family.
            plant = new CUnitNGK(ashu, x, y);
        }
        util().mKindListMap.at(kind)->Add(plant);
        return plant;
    }
    // Entry 1 is compared with a dropped seed's animation and entry 2 with a withered plant's.
    static const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& Tables(int kind) {
        return kind == 40   ? CUnitHana::pAnimTables
               : kind == 42 ? CUnitKonohana::pAnimTables
                            : CUnitNGK::pAnimTables;
    }
};

TEST_F(PlantLife, AZapSizedHitWithersThePlantUnlessItHadAHundredLife) {
    BuildWorld("", "");
    // Columns: family, species row, life before the hit, withers on its next update.
    struct Case {
        int kind, ashu;
        float life;
        bool withers;
    } cases[] = {{40, 30, 99, true},   {40, 31, 100, false}, {42, 38, 99.5f, true},
                 {42, 38, 120, false}, {43, 42, 99, true},   {43, 42, 100, false}};
    for (const Case& c : cases) {
        CUnitBase* plant = Plant(c.kind, c.ashu);
        // Takes the 100 life of a zap by hand. A life of 100 leaves exactly 0 and the plant lives
        // on; 99.5 leaves -0.5 and it withers, so only life below zero is fatal.
        plant->mfLife = c.life - 100.0f;
        // Withered plants of earlier cases stay listed, so the old count is also the index of the
        // next one to arrive.
        const int withered = util().mpKareList->GetCount();
        StepTicks(1);
        CUnitList* own = util().mKindListMap.at(c.kind);
        EXPECT_EQ(own->Contains(plant), !c.withers) << c.kind << " life " << c.life;
        ASSERT_EQ(util().mpKareList->GetCount(), withered + (c.withers ? 1 : 0)) << c.kind;
        if (c.withers) {
            CUnitBase* kare = util().mpKareList->Get(withered);
            EXPECT_EQ(kare->miKindTwo, c.kind);
            EXPECT_EQ(kare->mfX, 400.0f);
            ASSERT_NE(kare->mpAnimState, nullptr) << "the withered plant plays the withering on";
            EXPECT_EQ(kare->mpAnimState->mpAnimation, Tables(c.kind)[2]);
        } else {
            // A survivor would otherwise stay on the same spot through the later cases.
            own->Erase(plant);
        }
    }
}

TEST_F(PlantLife, GrowthStopsAtExactlyFullScale) {
    BuildWorld("", "");
    CUnitBase* shrub = Plant(40, 30);
    StepTicks(61);
    EXPECT_FLOAT_EQ(shrub->mfScale, 0.62f);
    // Just below full size, where growth over the next 120 ticks would overshoot without a stop.
    shrub->mfScale = 0.99f;
    StepTicks(120);
    // Compared exactly, so neither a last step past 1 nor a rounding remainder below it passes.
    EXPECT_EQ(shrub->mfScale, 1.0f);
    EXPECT_EQ(shrub->mpSprite->getScaleX(), 1.0f);
}

TEST_F(PlantLife, SeedsOfTheOwnRowOnlyAfterAThousandTicks) {
    BuildWorld("", "");
    // Columns: family, species row (each with a certain seed draw and no ageing).
    const std::pair<int, int> rows[] = {{40, 31}, {42, 39}, {43, 45}};
    for (const auto& [kind, ashu] : rows) {
        // A chance of 1 makes every draw succeed, so the age of the plant alone decides when a
        // seed falls.
        ParameterRowOverride certain(ashu, [](CharParaRecord& r) {
            r.miBirthChance = 1;
            r.miAgeTicks = 100000;
        });
        util().mpSeedList->Destroy();
        CUnitBase* plant = Plant(kind, ashu);
        // The float clock and the whole tick count are set together so that they agree on the
        // plant's age.
        plant->mfAliveTime = 999.0f;
        plant->miAliveCount = 999;
        // Starting from 999, two updates drop nothing and the third drops one seed. This fits an
        // age test made before the clock advances: the updates see 999, 1000 and 1001, and only
        // the last is over 1000.
        StepTicks(2);
        EXPECT_EQ(util().mpSeedList->GetCount(), 0) << ashu << ": a plant of 1000 ticks drops nothing";
        StepTicks(1);
        ASSERT_EQ(util().mpSeedList->GetCount(), 1) << ashu;
        CUnitBase* seed = util().mpSeedList->Get(0);
        EXPECT_EQ(seed->miAshu, ashu);
        const float range = static_cast<float>(getMyChar()->GetRow(ashu).miBirthRange);
        // The range holds for each axis by itself, so a seed may land in a square around the
        // plant, not just in a circle.
        EXPECT_LE(std::abs(seed->mfX - 400.0f), range);
        EXPECT_LE(std::abs(seed->mfY - 300.0f), range);
        ASSERT_NE(seed->mpAnimState, nullptr);
        EXPECT_EQ(seed->mpAnimState->mpAnimation, Tables(kind)[1]);
        if (kind == 43) {
            EXPECT_EQ(seed->miCellW, 128);
            EXPECT_EQ(seed->mHitRect.size.width, 20.0f);
        }
        util().mKindListMap.at(kind)->Erase(plant);
    }
}

TEST_F(PlantLife, EveryLivingPlantAndDotEarnsForestPower) {
    BuildWorld("", "");
    // Columns: family, species row; each with a certain forest-power draw and no seeds.
    const std::pair<int, int> rows[] = {{40, 30}, {42, 38}, {43, 42}, {30, 0}};
    for (const auto& [kind, ashu] : rows) {
        // With a certain draw each tick earns one point, hence exactly 10 after ten ticks.
        ParameterRowOverride certain(ashu, [](CharParaRecord& r) { r.miMoriPowChance = 1; });
        CUnitBase* unit = kind == 30 ? new CUnitTen(ashu, 400, 300) : Plant(kind, ashu);
        // Lists the Dot, which did not go through Plant. For the plants it is a repeat, which the
        // list ignores.
        util().mKindListMap.at(kind)->Add(unit);
        // The total is kept statically and would carry over from the previous row.
        CSaveData::SetMoriPow(0);
        StepTicks(10);
        EXPECT_EQ(CSaveData::GetMoriPow(), 10) << "row " << ashu;
        util().mKindListMap.at(kind)->Erase(unit);
    }
}

class TreeFruit : public WorldFixture {
protected:
    // A full-grown tree of `ashu` at (400, 300) that does not age.
    CUnitNGK* GrownTree(int ashu) {
        auto* tree = new CUnitNGK(ashu, 400, 300);
        // Only the scale is set here; tests that run for long hold off ageing with a row override.
        tree->mfScale = 1.0f;
        util().mpNGKList->Add(tree);
        return tree;
    }
    // Fruit shares the egg list with other eggs and is told apart by 35 as its kind two.
    int Fruits() const { return getMyUtil()->mpEggList->CountKindTwo(35); }
};

TEST_F(TreeFruit, OnlyAFullGrownTreeBearsFruitAndOnlyForGroundMachines) {
    BuildWorld("", "");
    ParameterRowOverride noGrowth(42, [](CharParaRecord& r) {
        // Without this the tree set to 0.99 could grow to full size within the 600 ticks and bear
        // fruit after all.
        r.mfGrowth = 0.0f;
        r.miAgeTicks = 100000;
    });
    // Columns: machine kind, tree scale, fruit expected within 600 ticks.
    struct Case {
        int machine;
        float scale;
        bool fruit;
    } cases[] = {{100, 1.0f, true}, {100, 0.99f, false}, {102, 1.0f, false}, {113, 1.0f, false}};
    for (const Case& c : cases) {
        util().mpEggList->Destroy();
        // A ground machine left over from the first case would draw fruit in the cases that expect
        // none.
        util().mpEnemyList->Destroy();
        CUnitNGK* tree = GrownTree(42);
        tree->mfScale = c.scale;
        AddStandInMachine(c.machine, 500, 300);
        // Long enough to make bad luck negligible: at one chance in 60 per tick, the rate tested
        // below for row 42, 600 ticks without fruit happen about once in 24000 runs.
        StepTicks(600);
        EXPECT_EQ(Fruits() > 0, c.fruit) << "machine " << c.machine << " scale " << c.scale;
        util().mpNGKList->Erase(tree);
    }
}

TEST_F(TreeFruit, EachFruitCostsTheTreeItsRowsPrice) {
    BuildWorld("", "");
    // Columns: tree row, egg row of its fruit, life paid per fruit.
    struct Case {
        int ashu, eggRow;
        float cost;
    } cases[] = {{42, 4, 20}, {43, 5, 20}, {44, 4, 10}, {45, 4, 20}};
    util().mpEnemyList->Destroy();
    // Added once for all rows, since the loop empties only the eggs and removes the tree.
    AddStandInMachine(110, 420, 330);
    for (const Case& c : cases) {
        ParameterRowOverride noAgeing(c.ashu, [](CharParaRecord& r) { r.miAgeTicks = 100000; });
        util().mpEggList->Destroy();
        CUnitNGK* tree = GrownTree(c.ashu);
        const float life = tree->mfLife;
        int steps = 0;
        // Fruit comes by random draw, so the loop waits for the second one; the cap keeps a tree
        // that never bears from hanging the test.
        while (Fruits() < 2 && steps < 5000) {
            StepTicks(1);
            ++steps;
        }
        ASSERT_EQ(Fruits(), 2) << c.ashu;
        // Two fruits take 40 life from a tree of row 42 but 20 from one of row 44. The loop stops
        // on the tick of the second fruit, so no third is paid for.
        EXPECT_FLOAT_EQ(tree->mfLife, life - 2 * c.cost) << c.ashu;
        CUnitBase* fruit = util().mpEggList->Get(0);
        EXPECT_EQ(fruit->miAshu, c.eggRow);
        EXPECT_LE(std::abs(fruit->mfX - 400.0f), 20.0f);
        EXPECT_LE(std::abs(fruit->mfY - 300.0f), 20.0f);
        util().mpNGKList->Erase(tree);
    }
}

TEST_F(TreeFruit, AGreenspoofBearsAboutOnceIn200TicksTheOthersOnceIn60) {
    BuildWorld("", "");
    // Columns: tree row, one-in-N chance per tick of a fruit while a ground machine is near.
    const int cases[][2] = {{42, 60}, {43, 200}, {44, 60}};
    constexpr int kTicks = 12000;
    for (const auto& c : cases) {
        ParameterRowOverride noAgeing(c[0], [](CharParaRecord& r) { r.miAgeTicks = 100000; });
        util().ReleaseAllLists();
        // Has to be added again for each row, because the release above removes the machines too.
        AddStandInMachine(110, 420, 330);
        CUnitNGK* tree = GrownTree(c[0]);
        // Enough life that the price never kills the tree: some 200 fruits at 20 cost only about
        // 4000. Floats of this size still hold whole numbers exactly, so the division below stays
        // accurate.
        tree->mfLife = tree->mfLifeMax = 1.0e7f;
        const float cost = c[0] == 44 ? 10.0f : 20.0f;
        StepTicks(kTicks);
        // Counted from the life paid, so fruit that has already left the egg list is included.
        const float fruits = (1.0e7f - tree->mfLife) / cost;
        const float expected = static_cast<float>(kTicks) / static_cast<float>(c[1]);
        // Row 42 expects 12000 / 60 = 200 and passes between 140 and 270; row 43 expects 60 and
        // passes between 42 and 81. The two bands do not overlap, so swapped rates would fail.
        EXPECT_GT(fruits, 0.7f * expected) << "row " << c[0];
        EXPECT_LT(fruits, 1.35f * expected) << "row " << c[0];
    }
}

TEST_F(TreeFruit, FruitThatTakesTheLastLifeWithersTheTreeOnItsNextUpdate) {
    BuildWorld("", "");
    AddStandInMachine(100, 450, 300);
    CUnitNGK* tree = GrownTree(42);
    // Less than the price of 20, so the first fruit leaves -5.
    tree->mfLife = 15.0f;
    int steps = 0;
    while (Fruits() == 0 && steps < 5000) {
        StepTicks(1);
        ++steps;
    }
    ASSERT_EQ(Fruits(), 1);
    // Paying the price does not remove the tree at once; the life below zero is acted on in the
    // following update.
    EXPECT_TRUE(util().mpNGKList->Contains(tree));
    StepTicks(1);
    EXPECT_FALSE(util().mpNGKList->Contains(tree));
    EXPECT_EQ(Fruits(), 1) << "a withering tree drops nothing in its last tick";
    EXPECT_EQ(util().mpKareList->CountKindTwo(43), 1);
}

} // namespace
} // namespace Verdania
