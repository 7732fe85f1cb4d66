// Action timing in frames of dt: durations end on an exact frame, sequences hand leftover time on,
// repeats restart, and instant actions happen exactly once.
#include "../support/DirectorFixture.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace {

// Columns: duration in seconds, frames per second, the frame the action must end on.
struct TimingCase {
    float duration;
    int fps;
    int endFrame;
};

// Each TimingCase runs as a separate test with its own fixture, so no time carries over from one
// case to the next.
class ActionEndFrame : public enginetest::DirectorTest, public ::testing::WithParamInterface<TimingCase> {};

} // namespace

TEST_P(ActionEndFrame, AScaleEndsExactlyOnItsFrame) {
    const TimingCase c = GetParam();
    eng::Scene* scene = runScene();
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    node->runAction(eng::ScaleTo::create(c.duration, 1.5f));
    // Most of these durations and steps have no exact binary form, so the summed steps can land
    // slightly beside the duration. The action must still end on the named frame, neither one
    // early nor one late.
    const float dt = 1.0f / static_cast<float>(c.fps);
    for (int frame = 1; frame < c.endFrame; ++frame) {
        director()->stepFrame(dt);
        // An assert and not an expect, so a failure stops at the first wrong frame and does not
        // repeat for up to 3599 of them.
        ASSERT_EQ(node->getNumberOfRunningActions(), 1u) << "finished early, on frame " << frame;
        // Even in the 60 s case one frame changes the scale by 0.5 / 3600, about 0.00014, so the
        // last frame before the end is still clearly below the target.
        ASSERT_LT(node->getScale(), 1.5f);
    }
    director()->stepFrame(dt);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "still running on frame " << c.endFrame;
    EXPECT_EQ(node->getScale(), 1.5f);
}

// The end frame is duration times rate, as in 0.7 x 30 = 21. The 3600-frame case gives rounding
// the most additions in which to build up.
INSTANTIATE_TEST_SUITE_P(Durations, ActionEndFrame,
                         ::testing::Values(TimingCase{0.2f, 60, 12}, TimingCase{0.1f, 60, 6},
                                           TimingCase{1.0f / 3.0f, 60, 20}, TimingCase{0.7f, 30, 21},
                                           TimingCase{60.0f, 60, 3600}));

class ActionComposites : public enginetest::DirectorTest {};

TEST_F(ActionComposites, ASequenceCallsItsFunctionOnceAtItsPlace) {
    eng::Scene* scene = runScene();
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    std::vector<uint64_t> calls;
    // The list ends with a nullptr, which must be accepted as the end and not run as an action.
    node->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, {60, 0}), eng::CallFunc::create([&] {
                                              // The frame counter goes up only after the actions
                                              // have run, so it reads 5 during frame 6; the added
                                              // 1 gives the number of the frame in progress.
                                              calls.push_back(director()->getTotalFrames() + 1);
                                          }),
                                          eng::MoveBy::create(0.1f, {0, 60}), nullptr));
    stepFrames(6);
    EXPECT_EQ(calls, (std::vector<uint64_t>{6}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-4f); // the second move has only the leftover of frame 6
    stepFrames(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u); // 0.1 + 0.1 s ends on frame 12
    EXPECT_FLOAT_EQ(node->getPositionY(), 60.0f);
    // Stepping well past the end shows that the finished sequence does not call its function
    // again.
    stepFrames(30);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ActionComposites, RepeatRunsItsCountAndRepeatForeverNeverFinishes) {
    eng::Scene* scene = runScene();
    eng::Node* counted = eng::Node::create();
    eng::Node* endless = eng::Node::create();
    eng::Node* everyFrame = eng::Node::create();
    scene->addChild(counted);
    scene->addChild(endless);
    scene->addChild(everyFrame);
    // Three rounds of 6 frames end on frame 18. Each round starts where the last one stopped, so x
    // adds up to 30.
    counted->runAction(eng::Repeat::create(eng::MoveBy::create(0.1f, {10, 0}), 3));
    int ticks = 0;
    endless->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([&ticks] { ++ticks; }))));
    int instant = 0;
    // The inner action uses up no time, so a repeat that looped until the frame's time was spent
    // would never return.
    everyFrame->runAction(eng::RepeatForever::create(eng::CallFunc::create([&instant] { ++instant; })));

    stepFrames(17);
    EXPECT_EQ(counted->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(counted->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(counted->getPositionX(), 30.0f);

    // 18 frames have already run, so this brings the total to 600, and 600 / 6 gives the 100
    // ticks.
    stepFrames(600 - 18);
    EXPECT_EQ(ticks, 100);   // every sixth frame for ten seconds, no drift
    EXPECT_EQ(instant, 600); // a zero-length inner action runs once per frame
    EXPECT_EQ(endless->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(everyFrame->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionComposites, AnEmptySequenceAndANullRepeatAreHarmless) {
    // Must exist before the calls below, since it collects what they log.
    eng::LogCapture log;
    eng::Scene* scene = runScene();
    scene->runAction(eng::Sequence::create());
    EXPECT_EQ(eng::Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(eng::RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(scene->runAction(nullptr), nullptr);
    stepFrames(1);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    // The count covers the whole test, so an extra message from the empty sequence or from the
    // step would fail it too.
    EXPECT_EQ(log.lines().size(), 3u);
}
