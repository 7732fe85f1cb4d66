// Every kind of target search asked through the world step's grids picks the unit its walk of the lists
// picks, on a crowded field where many candidates stand at equal distances.
#include "../units/creatures/CreatureFixture.h"
#include "game/units/creatures/CUnitTen.h"
#include "game/units/enemies/CUnitDainichi.h"
#include "game/units/enemies/CUnitNakamozu.h"
#include "game/units/enemies/CUnitSumi.h"
#include "game/units/plants/CUnitNGK.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>

namespace Verdania {
namespace {

class TargetSearch : public CreatureFixture {
protected:
    // A 200 x 200 field on a 10-point lattice: a few hundred units, ties on every side.
    void Crowd() {
        std::mt19937 random(5);
        auto spot = [&random] { return static_cast<float>(random() % 21 * 10); };
        // Columns: kind, species row of its first kind, how many.
        const int crowd[][3] = {{40, 30, 40}, {41, 34, 8}, {42, 38, 10}, {43, 42, 6}, {44, 46, 4},
                                {30, 0, 30},  {31, 6, 6},  {34, 22, 8},  {35, 4, 6},  {33, 14, 4}};
        for (const auto& [kind, row, count] : crowd) {
            for (int i = 0; i < count; ++i) {
                Creature<CUnitBase>(kind, row, spot(), spot());
            }
        }
        for (int i = 0; i < 6; ++i) {
            Machine(100, spot(), spot());
            Machine(110, spot(), spot());
            Machine(111, spot(), spot());
            Machine(102, spot(), spot())->mfZ = -60.0f; // in the air: only the Palms' spores reach it
        }
    }
    CUnitList* List(int kind) { return util().mKindListMap[kind]; }
};

// What a search leaves behind: the target it picked (or the unit it marked) and the distance it reports.
using Outcome = std::pair<const CUnitBase*, float>;

// The unit of `list` that a separation scan by `u` marked as its neighbour, if any.
const CUnitBase* MarkedBy(const CUnitList* list, const CUnitBase* u) {
    for (const CUnitBase* other : *list) {
        if (other->mpFriendTarget == u) {
            return other;
        }
    }
    return nullptr;
}

Outcome CreatureFood(CUnitBase* u) {
    static_cast<CUnitTen*>(u)->FoodScan_Type1();
    return {u->mpFoodTarget, 0.0f};
}

Outcome CreatureMachine(CUnitBase* u) {
    static_cast<CUnitTen*>(u)->TekiScan_Type1();
    return {u->mpTekiTarget, 0.0f};
}

TEST_F(TargetSearch, EverySearchPicksWhatTheWalkOfItsListsPicks) {
    Crowd();
    // Columns: what is searched, the kind of the searching units, the search run on one of them.
    struct Case {
        const char* what;
        int kind;
        std::function<Outcome(CUnitBase*)> search;
    } cases[] = {
        {"a Dot's food", 30, CreatureFood},
        {"a Rex's prey over several lists", 34, CreatureFood},
        {"a Palm's food", 41, CreatureFood},
        {"a Dot's neighbour", 30,
         [this](CUnitBase* u) {
             float d2 = 0.0f;
             static_cast<CUnitTen*>(u)->FriendScan_SameType(nullptr, &d2);
             return Outcome{MarkedBy(List(30), u), d2};
         }},
        {"a Rex's machine", 34, CreatureMachine},
        {"a Palm's machine", 41, CreatureMachine},
        {"a Greenroof's machine", 43,
         [](CUnitBase* u) {
             static_cast<CUnitNGK*>(u)->TekiScan();
             return Outcome{u->mpTekiTarget, 0.0f};
         }},
        {"a machine's victim", 100,
         [](CUnitBase* u) {
             static_cast<CUnitSumi*>(u)->FoodScan_Teki();
             return Outcome{u->mpFoodTarget, 0.0f};
         }},
        {"a machine's victim, reporting its distance", 110,
         [](CUnitBase* u) {
             float d2 = 0.0f;
             static_cast<CUnitDainichi*>(u)->FoodScan_TekiDainichi(&d2);
             return Outcome{u->mpFoodTarget, d2};
         }},
        {"a machine's victim outside its near ring", 111,
         [](CUnitBase* u) {
             static_cast<CUnitNakamozu*>(u)->FoodScan_TekiNakamozu();
             return Outcome{u->mpFoodTarget, 0.0f};
         }},
        {"a machine's neighbour", 100,
         [](CUnitBase* u) {
             float d2 = 0.0f;
             static_cast<CUnitTeki*>(u)->FriendScan_SameTekiType(100, nullptr, &d2);
             return Outcome{MarkedBy(getMyUtil()->mpEnemyList, u), d2};
         }},
    };
    for (const Case& c : cases) {
        int found = 0;
        CUnitList* searchers = c.kind >= 100 ? util().mpEnemyList : List(c.kind);
        for (CUnitBase* u : *searchers) {
            if (u->miKindOne != c.kind) {
                continue;
            }
            auto run = [&](bool grids) {
                for (CUnitList* list : {searchers, util().mpEnemyList}) {
                    for (CUnitBase* other : *list) {
                        other->mpFriendTarget = nullptr;
                    }
                }
                u->mpFoodTarget = nullptr;
                u->mpTekiTarget = nullptr;
                CUtil::SeedRand(77); // the searches draw first: the same draws both times
                if (grids) {
                    CUnitList::BeginSearchStep();
                }
                const Outcome outcome = c.search(u);
                CUnitList::EndSearchStep();
                return outcome;
            };
            const Outcome walked = run(false);
            EXPECT_EQ(run(true), walked) << c.what;
            found += walked.first != nullptr ? 1 : 0;
        }
        // A case where nobody finds anything would show nothing.
        EXPECT_GT(found, 0) << c.what;
    }
}

} // namespace
} // namespace Verdania
