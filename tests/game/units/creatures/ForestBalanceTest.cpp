// A meadow of Shrubs grazed by Dots, with the authored species table, over twenty game minutes: both
// populations must live on without either running away.
#include "game/units/creatures/CUnitTen.h"

#include "../../WorldFixture.h"
#include "game/data/CSaveData.h"
#include "game/units/plants/CUnitHana.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Verdania {
namespace {

class ForestBalance : public WorldFixture {};

TEST_F(ForestBalance, ShrubsAndDotsBothLiveOnAndStayBoundedForTwentyMinutes) {
    BuildWorld("", "");
    // Forest power decides which variants hatch and sprout: start from none, whatever ran before.
    CSaveData::SetMoriPow(0);
    CUtil& u = util();
    // Forty Shrubs on a grid over the field, eight Dots in a row among them.
    for (int i = 0; i < 40; ++i) {
        u.mpHanaList->Add(new CUnitHana(30, 40.0f + 72.0f * static_cast<float>(i % 10),
                                        60.0f + 48.0f * static_cast<float>(i / 10)));
    }
    for (int i = 0; i < 8; ++i) {
        u.mpTenList->Add(new CUnitTen(0, 100.0f + 60.0f * static_cast<float>(i), 300.0f));
    }
    for (int minute = 1; minute <= 20; ++minute) {
        StepTicks(3600);
        const int shrubs = u.mpHanaList->GetCount();
        const int dots = u.mpTenList->GetCount();
        EXPECT_GT(shrubs, 0) << "minute " << minute;
        EXPECT_GT(dots, 0) << "minute " << minute;
        EXPECT_LT(shrubs, 200) << "minute " << minute;
        EXPECT_LT(dots, 200) << "minute " << minute;
    }
}

} // namespace
} // namespace Verdania
