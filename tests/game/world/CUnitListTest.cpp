// The unit lists: membership, counts, target sweeps and the reticle's choice.
#include "game/world/CUnitList.h"

#include "../WorldFixture.h"
#include "game/world/CSelectReticule.h"
#include "game/world/CUnitBase.h"

#include <gtest/gtest.h>

namespace Verdania {
namespace {

// Works on lists filled by hand, so that only the calls in each test change them. Units keep the
// order in which they were added, and much rests on it: Get counts along it, the units left after
// an Erase move up in it, and the reticle settles ties by it. The sweeps over exit flags and
// targets change fields of the listed units, while CheckSelected writes its choice into the
// reticle it is given.
class UnitListMembership : public WorldFixture {};

TEST_F(UnitListMembership, AddKeepsOneEntryPerUnitAndIgnoresNull) {
    CUnitList list;
    auto* a = new CUnitBase();
    auto* b = new CUnitBase();
    list.Add(a);
    list.Add(b);
    list.Add(a);
    list.Add(nullptr);
    // The second Add of the same unit neither adds an entry nor moves it from first place.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Get(0), a);
    EXPECT_EQ(list.Get(1), b);
    EXPECT_TRUE(list.Erase(a));
    // The result tells whether the unit was a member, so erasing twice is harmless.
    EXPECT_FALSE(list.Erase(a));
    EXPECT_EQ(list.Get(0), b);
}

TEST_F(UnitListMembership, CountsByKindAndExitFlag) {
    CUnitList list;
    auto* egg = new CUnitBase();
    egg->miKindOne = 21;
    // The same 30 is one unit's kind two and the other's kind one, so a count that mixed the
    // fields would give 2.
    egg->miKindTwo = 30;
    auto* dot = new CUnitBase();
    dot->miKindOne = 30;
    list.Add(egg);
    list.Add(dot);
    EXPECT_EQ(list.CountKindOne(30), 1);
    EXPECT_EQ(list.CountKindTwo(30), 1);
    EXPECT_EQ(list.CountKindOne(21), 1);
    list.AllExitFlagOn();
    EXPECT_EQ(egg->miAlive, 0);
    EXPECT_EQ(dot->mfLife, -1.0f);
}

TEST_F(UnitListMembership, ClearUnitsHaveTargetDropsEveryReference) {
    CUnitList list;
    auto* hunter = new CUnitBase();
    auto* nutrient = new CUnitBase();
    auto* prey = new CUnitBase();
    auto* other = new CUnitBase();
    hunter->mpFoodTarget = prey;
    hunter->mpTekiTarget = prey;
    hunter->mpFriendTarget = other;
    nutrient->mpFeedTarget = prey;
    list.Add(hunter);
    list.Add(nutrient);
    // Units hold plain pointers to their targets, so a unit about to go must be swept out of every
    // list's members first. References to other units stay.
    list.ClearUnitsHaveTarget(prey);
    EXPECT_EQ(hunter->mpFoodTarget, nullptr);
    EXPECT_EQ(hunter->mpTekiTarget, nullptr);
    EXPECT_EQ(hunter->mpFriendTarget, other);
    EXPECT_EQ(nutrient->mpFeedTarget, nullptr);
}

TEST_F(UnitListMembership, CompactionKeepsMembersAndGivesBackSpareRoom) {
    CUnitList list;
    std::vector<CUnitBase*> units;
    for (int i = 0; i < 200; ++i) {
        units.push_back(new CUnitBase());
        list.Add(units.back());
    }
    for (int i = 0; i < 195; ++i) {
        list.Erase(units[static_cast<size_t>(i)]);
    }
    list.CompactStorage();
    EXPECT_EQ(list.GetCount(), 5);
    // For five members that allows room for 26, far below the 200 the list had grown to hold.
    EXPECT_LE(list.GetCapacity(), 2u * 5u + 16u);
    EXPECT_EQ(list.Get(0), units[195]);
}

class ReticleSelection : public WorldFixture {};

TEST_F(ReticleSelection, PicksTheUnitNearestTheFingerEarlierOnATie) {
    auto* reticle = CSelectReticule::create();
    ASSERT_NE(reticle, nullptr);
    EXPECT_EQ(reticle->mfDistance, -50000.0f);
    // A press at (112, 112): the square is (100, 100, 24, 24).
    reticle->mRect = eng::Rect(100, 100, 24, 24);

    CUnitList list;
    auto* nearCorner = new CUnitBase(); // first in the list, and nearest the square's corner
    nearCorner->mfX = 101;
    nearCorner->mfY = 101;
    auto* outside = new CUnitBase();
    outside->mfX = 112;
    outside->mfY = 125;
    auto* nearA = new CUnitBase();
    nearA->mfX = 115;
    nearA->mfY = 116;
    auto* nearB = new CUnitBase();
    nearB->mfX = 116;
    nearB->mfY = 115;
    for (CUnitBase* u : {nearCorner, outside, nearA, nearB}) {
        list.Add(u);
    }
    list.CheckSelected(reticle);
    // Distance is taken from the middle of the square. nearA is off by (3, 4) and nearB by (4, 3),
    // both 5 away, so the earlier wins. Measured from the corner, nearCorner would win instead.
    // The unit called outside lies at y 125, past the edge at 124, and is no candidate.
    EXPECT_EQ(reticle->mpSelected, nearA);
    EXPECT_FLOAT_EQ(reticle->mfDistance, 5.0f);

    // A lone candidate is selected without touching the stored distance.
    CUnitList lone;
    lone.Add(nearCorner);
    reticle->mpSelected = nullptr;
    // Put back to the starting value so that any write to it would be noticed.
    reticle->mfDistance = -50000.0f;
    lone.CheckSelected(reticle);
    EXPECT_EQ(reticle->mpSelected, nearCorner);
    EXPECT_EQ(reticle->mfDistance, -50000.0f);
}

} // namespace
} // namespace Verdania
