// Every picture a creature family or attacking plant shows itself (walking, biting, attacking, idle,
// shooting) names a frame that exists in the unit sheets.
#include "game/units/creatures/CUnitGamou.h"
#include "game/units/creatures/CUnitKoboreguchi.h"
#include "game/units/creatures/CUnitNawate.h"
#include "game/units/creatures/CUnitTamatukuri.h"
#include "game/units/creatures/CUnitTenRed.h"
#include "game/units/creatures/CUnitThirteen.h"
#include "game/units/creatures/CUnitZusi.h"

#include "CreatureFixture.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/services/Korvel_SpriteAnimation_State.h"

#include <gtest/gtest.h>

#include <string>

namespace Verdania {
namespace {

class FamilyFrames : public CreatureFixture {};

// Shows the frame name the family composes for any frame of any of its slots.
template <typename Family> class Probe : public Family {
public:
    using Family::Family;
    std::string NameOf(Korvel_Lib::Korvel_SpriteAnimation* anim, int frame) {
        this->mpAnimState->ChangeAnimation(anim);
        this->mpAnimState->miFrame = frame;
        char name[48];
        this->ComposeFrameName(name, sizeof(name));
        return name;
    }
};

// Checks every frame of `slots` for every species row in `rows`; answers the name of one frame of
// the first row for a spot check.
template <typename Family>
std::string CheckSlots(std::initializer_list<int> rows, std::initializer_list<int> slots, int spotSlot,
                       int spotFrame) {
    std::string spot;
    for (int ashu : rows) {
        // Like every unit, the probe belongs to the world layer from birth.
        auto* probe = new Probe<Family>(ashu, 400, 300);
        for (int slot : slots) {
            Korvel_Lib::Korvel_SpriteAnimation* anim = Family::pAnimTables[static_cast<size_t>(slot)];
            for (int i = 0; i < anim->GetFrameCount(); ++i) {
                const std::string name = probe->NameOf(anim, i);
                EXPECT_NE(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name), nullptr)
                    << name << " (row " << ashu << ", slot " << slot << ")";
            }
        }
        if (spot.empty()) {
            spot = probe->NameOf(Family::pAnimTables[static_cast<size_t>(spotSlot)], spotFrame);
        }
    }
    return spot;
}

TEST_F(FamilyFrames, EveryFrameAFamilyShowsExistsInTheSheets) {
    BuildWorld("", "");
    // Death, egg, seed and withering pictures are drawn by the corpse, egg, seed and withered plant.
    const auto dot = {0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15};
    const auto actionLayout = {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14};
    const auto plant = {0, 1, 2};
    EXPECT_EQ(CheckSlots<CUnitTenRed>({4, 5}, dot, 2, 0), "ten_r01_07.png");
    EXPECT_EQ(CheckSlots<CUnitTamatukuri>({6, 7, 8, 9}, actionLayout, 9, 0), "tamatukuri01a_24.png");
    EXPECT_EQ(CheckSlots<CUnitThirteen>({10, 11, 12, 13}, actionLayout, 7, 3), "thirteen01a_29.png");
    EXPECT_EQ(CheckSlots<CUnitZusi>({14, 15, 16, 17, 18, 19, 20, 21}, actionLayout, 13, 0), "zusi01a_22.png");
    EXPECT_EQ(CheckSlots<CUnitGamou>({22, 23, 24, 25, 26, 27, 28, 29}, actionLayout, 9, 6),
              "gamou01a_41.png");
    EXPECT_EQ(CheckSlots<CUnitNawate>({34, 35, 36, 37}, plant, 1, 6), "nawate01_14.png");
    EXPECT_EQ(CheckSlots<CUnitKoboreguchi>({46, 47, 48, 49}, plant, 1, 5), "koboreguchi01_16.png");
}

} // namespace
} // namespace Verdania
