// Every picture a machine can show exists on the unit sheets, and the facing picks the right one.
#include "MachineFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/services/Korvel_SpriteAnimation_State.h"

#include <gtest/gtest.h>

#include <string>

namespace Verdania {
namespace {

class MachinePictures : public MachineFixture {};

TEST_F(MachinePictures, EveryFrameOfEveryMachineAnimationIsOnTheSheets) {
    BuildWorld("", "");
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    for (int kind : {100, 101, 102, 103, 110, 111, 112, 113, 114, 115, 116}) {
        CUnitTeki* machine = Machine(kind, 400, 300);
        const TekiClass& c = machine->GetClass();
        EXPECT_NE(cache->getSpriteFrameByName(c.mpFirstFrame), nullptr) << c.mpFirstFrame;
        ASSERT_FALSE(c.mpAnimTables->empty()) << "kind " << kind;
        EXPECT_EQ(c.mpAnimTables->size(), c.mpAnimHacks->size()) << "kind " << kind;
        for (const Korvel_Lib::Korvel_SpriteAnimation* anim : *c.mpAnimTables) {
            ASSERT_GT(anim->GetFrameCount(), 0) << "kind " << kind;
            for (int i = 0; i < anim->GetFrameCount(); ++i) {
                char name[40];
                c.mpFrameName(name, sizeof name, anim->GetRegion(i), anim->GetCol(i), anim->GetRow(i));
                EXPECT_NE(cache->getSpriteFrameByName(name), nullptr) << "kind " << kind << ": " << name;
            }
        }
    }
}

TEST_F(MachinePictures, ARoobixShowsTheRowAndMirrorOfItsHeading) {
    // Columns: heading in radians, sheet row shown, mirrored.
    struct Case {
        float mfHeading;
        int miRow;
        bool mbFlip;
    };
    const Case cases[] = {{0.5f, 0, true}, {2.0f, 0, false}, {3.5f, 1, true}, {5.0f, 1, false}};
    for (const Case& c : cases) {
        BuildWorld("", "");
        CUnitTeki* roobix = Machine(110, 400, 300);
        StepTicks(1);
        roobix->mfWanderX = 400.0f + 100.0f * std::cos(c.mfHeading);
        roobix->mfWanderY = 300.0f + 100.0f * std::sin(c.mfHeading);
        // A wander point this far stays while the Roobix walks 0.2 a tick, unless a one-in-100 draw
        // replaces it; the seeded draws of these few ticks do not.
        StepTicks(3);
        EXPECT_EQ(roobix->mpAnimState->GetRow(), c.miRow) << "heading " << c.mfHeading;
        EXPECT_EQ(roobix->mpAnimState->GetFlip(), c.mbFlip) << "heading " << c.mfHeading;
        EXPECT_EQ(roobix->mpSprite->isFlippedX(), c.mbFlip) << "heading " << c.mfHeading;
        util().ReleaseAllLists();
    }
}

} // namespace
} // namespace Verdania
