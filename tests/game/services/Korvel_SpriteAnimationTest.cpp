// Frame lists and the per-unit player: the frame sequence units rely on, including the doubled last frame.
#include "game/services/Korvel_SpriteAnimation.h"
#include "game/services/Korvel_SpriteAnimation_State.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using Korvel_Lib::Korvel_SpriteAnimation;
using Korvel_Lib::Korvel_SpriteAnimation_State;

namespace {

// Three cells in columns 10, 11, 12 of row 5, each shown for 4 ticks.
Korvel_SpriteAnimation MakeFourFourFour(bool loop) {
    // The times add up to 12 ticks, yet a looping pass takes 16, because the index one past the
    // end lasts as long as the last frame. Only the middle cell is flipped and the regions and
    // columns all differ, so a check can tell which cell was read.
    Korvel_SpriteAnimation anim;
    anim.AddFrame(1, 10, 5, 4.0f);
    anim.AddFrameFlipped(2, 11, 5, 4.0f);
    anim.AddFrame(3, 12, 5, 4.0f);
    anim.mbLoop = loop;
    return anim;
}

} // namespace

TEST(SpriteAnimationPlayer, LoopingFourFourFourCyclesInSixteenTicks) {
    Korvel_SpriteAnimation anim = MakeFourFourFour(true);
    Korvel_SpriteAnimation_State state;
    state.ChangeAnimation(&anim);

    std::vector<int> frames;
    for (int tick = 1; tick <= 16; ++tick) {
        // A frame is left as soon as its time is reached, not exceeded: tick 4 already shows index
        // 1, tick 8 index 2, tick 12 index 3, and tick 16 wraps to 0.
        state.Update(1.0f);
        frames.push_back(state.miFrame);
    }
    // Index 3 is one past the end and still shows frame 2's cell.
    const std::vector<int> expected{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0};
    EXPECT_EQ(frames, expected);
}

TEST(SpriteAnimationPlayer, IndexPastTheEndShowsTheLastCell) {
    Korvel_SpriteAnimation anim = MakeFourFourFour(true);
    Korvel_SpriteAnimation_State state;
    state.ChangeAnimation(&anim);
    // Uses up exactly 4 + 4 + 4 ticks in one step, which leaves the index at 3 with three frames
    // in the list.
    state.Update(12.0f);
    ASSERT_EQ(state.miFrame, 3);
    EXPECT_EQ(state.GetCol(), 12);
    EXPECT_EQ(state.GetRegion(), 3);
    EXPECT_FALSE(state.GetFlip());

    // Any index at or beyond the count reads the last frame.
    EXPECT_EQ(anim.GetCol(7), 12);
    EXPECT_EQ(anim.GetRow(7), 5);
    EXPECT_EQ(anim.GetRegion(3), 3);
    EXPECT_TRUE(anim.GetFlip(1));
}

TEST(SpriteAnimationPlayer, LargeStepsSkipFrames) {
    // Columns: dt of one update from the start, looping, expected frame, expected time in the frame.
    struct Case {
        float dt;
        bool loop;
        int frame;
        float time;
    };
    // One update can pass several frames and carries the remainder on: 9 - 4 - 4 leaves 1 tick in
    // frame 2, while 3.5 is short of 4 and stays in frame 0.
    const Case cases[] = {
        {9.0f, true, 2, 1.0f},
        {9.0f, false, 2, 1.0f},
        {20.0f, true, 1, 0.0f}, // 4 + 4 + 4 + 4 (the doubled last frame) + 4 wraps into frame 1
        {3.5f, true, 0, 3.5f},
    };
    for (const Case& c : cases) {
        Korvel_SpriteAnimation anim = MakeFourFourFour(c.loop);
        Korvel_SpriteAnimation_State state;
        state.ChangeAnimation(&anim);
        state.Update(c.dt);
        EXPECT_EQ(state.miFrame, c.frame) << "dt " << c.dt << " loop " << c.loop;
        EXPECT_FLOAT_EQ(state.mfTime, c.time) << "dt " << c.dt << " loop " << c.loop;
    }
}

TEST(SpriteAnimationPlayer, NonLoopingHoldsTheLastCell) {
    Korvel_SpriteAnimation anim = MakeFourFourFour(false);
    Korvel_SpriteAnimation_State state;
    state.ChangeAnimation(&anim);
    for (int tick = 0; tick < 100; ++tick) {
        state.Update(1.0f);
        // The eighth update, at tick 7, completes 8 ticks and reaches index 2, so from tick 8 on
        // the animation must be holding.
        if (tick >= 8) {
            // Index 2 and the index past the end show the same cell, so either is accepted and the
            // column check settles what is seen.
            EXPECT_GE(state.miFrame, 2) << "tick " << tick;
            EXPECT_EQ(state.GetCol(), 12) << "tick " << tick;
        }
    }
}

TEST(SpriteAnimationPlayer, SwitchKeepsPositionAndChangeRestarts) {
    Korvel_SpriteAnimation walk = MakeFourFourFour(true);
    Korvel_SpriteAnimation mirrored;
    // Has the same number of frames and the same times as `walk`, so a kept index and time mean
    // the same moment in both.
    mirrored.AddFrameFlipped(1, 20, 6, 4.0f);
    mirrored.AddFrameFlipped(1, 21, 6, 4.0f);
    mirrored.AddFrameFlipped(1, 22, 6, 4.0f);
    mirrored.mbLoop = true;

    Korvel_SpriteAnimation_State state;
    state.ChangeAnimation(&walk);
    // 5.5 ticks are 4 for frame 0 and 1.5 into frame 1. The switch must keep both numbers and only
    // swap the cell, from column 11 to 21.
    state.Update(5.5f);
    state.SwitchAnimation(&mirrored);
    EXPECT_EQ(state.miFrame, 1);
    EXPECT_FLOAT_EQ(state.mfTime, 1.5f);
    EXPECT_EQ(state.GetCol(), 21);
    EXPECT_TRUE(state.GetFlip());

    state.ChangeAnimation(&walk);
    EXPECT_EQ(state.miFrame, 0);
    EXPECT_FLOAT_EQ(state.mfTime, 0.0f);
    EXPECT_EQ(state.GetCol(), 10);
}

TEST(SpriteAnimationBuild, CommonValuesSpriteIndexAndTotalTime) {
    Korvel_SpriteAnimation anim;
    anim.AddFrameQuick(3, 4); // before any SetCommonValues: region 0, time 0
    anim.SetCommonValues(7, 6.0f);
    anim.AddFrameQuick(5, 4);
    // Explicit values win over the common ones: this frame lasts 2.5 ticks, not 6, which makes the
    // total 0 + 6 + 2.5 = 8.5.
    anim.AddFrame(2, 1, 1, 2.5f);
    EXPECT_EQ(anim.GetRegion(0), 0);
    EXPECT_FLOAT_EQ(anim.GetTime(0), 0.0f);
    EXPECT_EQ(anim.GetRegion(1), 7);
    EXPECT_FLOAT_EQ(anim.GetTime(1), 6.0f);
    EXPECT_FLOAT_EQ(anim.GetTotalTime(), 8.5f);

    EXPECT_EQ(anim.GetSpriteIndex(), -1);
    // The first index set stays, and 0 counts as set: the later 3 is ignored. Only -1 means that
    // none was chosen.
    anim.SetSpriteIndex(0);
    anim.SetSpriteIndex(3);
    EXPECT_EQ(anim.GetSpriteIndex(), 0);

    anim.Term();
    EXPECT_EQ(anim.GetFrameCount(), 0);
    EXPECT_FLOAT_EQ(anim.GetTotalTime(), 0.0f);
    // Rebuilt from frames that all last 0 ticks: the player's no-hang guard must see a total of 0,
    // not the time of the frames dropped.
    anim.AddFrame(0, 1, 1, 0.0f);
    anim.AddFrame(0, 2, 1, 0.0f);
    // Looping is the hard case, since stepping through frames of 0 ticks never uses up any of the
    // 5 ticks given below.
    anim.mbLoop = true;
    Korvel_SpriteAnimation_State state;
    state.ChangeAnimation(&anim);
    state.Update(5.0f);
    EXPECT_LE(state.miFrame, anim.GetFrameCount());
}

TEST(SpriteAnimationBuild, FrameTimeCheckAndNextIndex) {
    Korvel_SpriteAnimation anim = MakeFourFourFour(false);
    float rest = 0.0f;
    // The rest is the time given minus the frame's 4 ticks, and it is written on failure too: 6
    // gives 2, and 3 gives -1.
    EXPECT_TRUE(anim.CheckFrameTime(0, 6.0f, rest));
    EXPECT_FLOAT_EQ(rest, 2.0f);
    EXPECT_FALSE(anim.CheckFrameTime(0, 3.0f, rest));
    EXPECT_FLOAT_EQ(rest, -1.0f);

    // After the last frame comes the index past the end, even without looping. From there a
    // looping animation goes to 0 and a held one back to the last real frame.
    EXPECT_EQ(anim.GetNextFrameNum(2), 3);
    EXPECT_EQ(anim.GetNextFrameNum(3), 2);
    anim.mbLoop = true;
    EXPECT_EQ(anim.GetNextFrameNum(3), 0);
}

TEST(SpriteAnimationPlayer, AnimationsThatCannotAdvanceDoNotHang) {
    Korvel_SpriteAnimation empty;
    Korvel_SpriteAnimation allZero;
    allZero.AddFrame(0, 1, 1, 0.0f);
    allZero.AddFrame(0, 2, 1, 0.0f);
    allZero.mbLoop = true;
    Korvel_SpriteAnimation zeroLastHeld;
    // The total here is 2, not 0, so a guard on the total alone would not catch it: after frame 0,
    // 3 of the 5 ticks remain and the held frame can use none of them.
    zeroLastHeld.AddFrame(0, 1, 1, 2.0f);
    zeroLastHeld.AddFrame(0, 2, 1, 0.0f);

    for (Korvel_SpriteAnimation* anim : {&empty, &allZero, &zeroLastHeld}) {
        Korvel_SpriteAnimation_State state;
        state.ChangeAnimation(anim);
        state.Update(5.0f);
        // The index may equal the frame count, as that is the doubled last frame. For the empty
        // animation this leaves only 0.
        EXPECT_LE(state.miFrame, anim->GetFrameCount());
    }
    Korvel_SpriteAnimation_State held;
    held.ChangeAnimation(&zeroLastHeld);
    held.Update(5.0f);
    EXPECT_EQ(held.GetCol(), 2);

    // A player that was never given an animation must take an update without moving and report a
    // total of 0.
    Korvel_SpriteAnimation_State none;
    none.Update(3.0f);
    EXPECT_EQ(none.miFrame, 0);
    EXPECT_FLOAT_EQ(none.GetTotalAnimationTime(), 0.0f);
}

TEST(SpriteAnimationPlayer, AStepOfAbsurdLengthEndsAndPlayingGoesOn) {
    // Columns: the step, looping.
    const std::pair<float, bool> cases[] = {{1e30f, true}, {1e30f, false}, {1e4f, true}, {INFINITY, true}};
    for (const auto& [dt, loop] : cases) {
        Korvel_SpriteAnimation anim = MakeFourFourFour(loop);
        Korvel_SpriteAnimation_State state;
        state.ChangeAnimation(&anim);
        state.Update(dt);
        EXPECT_LE(state.miFrame, anim.GetFrameCount()) << dt;
        // The time beyond the bound is dropped, so ordinary ticks play on from the frame reached.
        EXPECT_EQ(state.mfTime, 0.0f) << dt;
        // Kept because the frame reached depends on where the step was cut off; the check below is
        // relative to it.
        const int reached = state.miFrame;
        // With the time in the frame at 0, four ticks of 1 fill exactly one frame and move the
        // index once.
        for (int tick = 0; tick < 4; ++tick) {
            state.Update(1.0f);
        }
        // A looping player moves to the next index, wrapping from 3 to 0. A held one goes from 2
        // to 3 or, if already at 3, stays there.
        EXPECT_EQ(state.miFrame, loop ? anim.GetNextFrameNum(reached) : std::min(reached + 1, 3)) << dt;
    }
}
