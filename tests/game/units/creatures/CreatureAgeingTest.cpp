// Every animal family and attacking plant grows old: each time its age crosses a multiple of its row's
// age ticks it loses one point of life, with nothing else around to feed or hurt it.
#include "game/data/CharPara.h"
#include "game/units/creatures/CUnitTen.h"

#include "CreatureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Verdania {
namespace {

class CreatureAgeing : public CreatureFixture {};

TEST_F(CreatureAgeing, EveryFamilyLosesOneLifeEachTimeItsAgeCrossesItsRowsAgeTicks) {
    // Columns: family kind, a species row of that family.
    struct Case {
        int kind, ashu;
    } cases[] = {{30, 0}, {35, 4}, {31, 6}, {32, 10}, {33, 14}, {34, 22}, {41, 34}, {44, 46}};
    for (const Case& c : cases) {
        BuildWorld("", "");
        const CharParaRecord& row = getMyChar()->GetRow(c.ashu);
        ASSERT_GT(row.miAgeTicks, 0) << c.ashu;
        auto* unit = Creature<CUnitBase>(c.kind, c.ashu, 400, 300);
        ASSERT_NE(unit, nullptr) << c.kind;
        // Too weak to breed and alone with nothing to eat or fight: it only wanders, so age is the one
        // thing that costs it life.
        const float life = static_cast<float>(std::min(row.miBreedAbove, row.miLifeMax) - 1);
        ASSERT_GT(life, 3.0f) << c.ashu;
        unit->mfLife = life;
        StepTicks(3 * row.miAgeTicks - 1);
        const float afterTwo = unit->mfLife;
        StepTicks(2);
        EXPECT_EQ(afterTwo, life - 2.0f) << "kind " << c.kind << " row " << c.ashu;
        EXPECT_EQ(unit->mfLife, life - 3.0f) << "kind " << c.kind << " row " << c.ashu;
        util().ReleaseAllLists();
    }
}

} // namespace
} // namespace Verdania
