// A meadow of Shrubs grazed by Dots, with the authored species table: over twenty game minutes both
// populations live on without either running away, and the same seed grows the same meadow.
#include "game/units/creatures/CUnitTen.h"

#include "../../WorldFixture.h"
#include "game/data/CSaveData.h"
#include "game/units/plants/CUnitHana.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace Verdania {
namespace {

class ForestBalance : public WorldFixture {
protected:
    // Forty Shrubs on a grid over the field, eight Dots in a row among them, from no forest power
    // (forest power decides which variants hatch and sprout, whatever ran before).
    void PlantMeadow() {
        BuildWorld("", "");
        CUtil::SeedRand(kDefaultSeed);
        CSaveData::SetMoriPow(0);
        CUtil& u = util();
        for (int i = 0; i < 40; ++i) {
            u.mpHanaList->Add(new CUnitHana(30, 40.0f + 72.0f * static_cast<float>(i % 10),
                                            60.0f + 48.0f * static_cast<float>(i / 10)));
        }
        for (int i = 0; i < 8; ++i) {
            u.mpTenList->Add(new CUnitTen(0, 100.0f + 60.0f * static_cast<float>(i), 300.0f));
        }
    }
    // Every plant, Dot, seed and egg with its position and life, in list order.
    uint64_t StateHash() {
        uint64_t hash = 1469598103934665603ull;
        auto mix = [&hash](uint32_t v) {
            hash ^= v;
            hash *= 1099511628211ull;
        };
        for (CUnitList* list : {util().mpHanaList, util().mpTenList, util().mpSeedList, util().mpEggList}) {
            mix(static_cast<uint32_t>(list->GetCount()));
            for (CUnitBase* unit : *list) {
                for (float v : {unit->mfX, unit->mfY, unit->mfLife, unit->mfScale}) {
                    uint32_t bits = 0;
                    std::memcpy(&bits, &v, sizeof(bits));
                    mix(bits);
                }
            }
        }
        return hash;
    }
};

TEST_F(ForestBalance, ShrubsAndDotsBothLiveOnAndStayBoundedForTwentyMinutes) {
    PlantMeadow();
    CUtil& u = util();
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

TEST_F(ForestBalance, TheSameSeedGrowsTheSameMeadow) {
    PlantMeadow();
    StepTicks(4000);
    const uint64_t first = StateHash();
    PlantMeadow();
    StepTicks(4000);
    EXPECT_EQ(StateHash(), first);
}

} // namespace
} // namespace Verdania
