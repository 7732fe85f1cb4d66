// The director's frame loop: scene switching, stopping the loop, the autorelease pool, and the view.
#include "../support/DirectorFixture.h"

#include "engine/base/Log.h"

namespace {

// A scene that counts its enters and exits and how often it updated.
class CountingScene : public eng::Scene {
public:
    // The pool owns the new scene's first reference, so a caller that needs it beyond the next
    // pool clear must retain it or hand it to the director.
    static CountingScene* create() {
        auto* s = new CountingScene();
        s->init();
        s->autorelease();
        return s;
    }
    bool init() override {
        Scene::init();
        // Scheduled before the scene is on stage; the updates start once it is the running scene.
        scheduleUpdate();
        return true;
    }
    void update(float) override {
        ++updates;
        if (next != nullptr) {
            eng::Director::getInstance()->replaceScene(next); // from inside its own update
            // Cleared so that the switch is requested once, however often this scene updates
            // afterwards.
            next = nullptr;
        }
    }
    void onEnter() override {
        ++enters;
        Scene::onEnter();
    }
    void onExit() override {
        ++exits;
        Scene::onExit();
    }
    int updates = 0;
    int enters = 0;
    int exits = 0;
    // Not retained here; the test keeps the target alive.
    eng::Scene* next = nullptr;
};

} // namespace

class DirectorLoop : public enginetest::DirectorTest {};

TEST_F(DirectorLoop, ReplaceSceneSwitchesAtTheNextFrameEvenFromInsideTheOldScene) {
    CountingScene* first = CountingScene::create();
    CountingScene* second = CountingScene::create();
    // The director drops the first scene during the switch and each frame clears the pool, so
    // without these references the counters below would be read from a freed object.
    first->retain();
    second->retain();
    director()->runWithScene(first);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_EQ(first->enters, 1);

    first->next = second;
    // This frame runs first's update, which only requests the switch. The next frame switches
    // before it updates, so first stays at one update and second already has its own.
    director()->stepFrame(enginetest::kFrame);
    EXPECT_EQ(director()->getRunningScene(), first); // still the old one for the rest of this frame
    director()->stepFrame(enginetest::kFrame);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_EQ(first->exits, 1);
    EXPECT_EQ(first->updates, 1); // cleaned up: its update no longer runs
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(second->updates, 1);
    EXPECT_EQ(first->getReferenceCount(), 1u); // only the test's reference is left
    first->release();
    second->release();
}

TEST_F(DirectorLoop, AStoppedLoopStepsNothingUntilStarted) {
    CountingScene* scene = CountingScene::create();
    director()->runWithScene(scene);
    EXPECT_TRUE(director()->mainLoop(enginetest::kFrame));
    director()->stopAnimation();
    // A stopped loop returns false without stepping, so of these three calls only the first
    // counts: one update, one finished frame, one total frame.
    EXPECT_FALSE(director()->mainLoop(enginetest::kFrame));
    EXPECT_FALSE(director()->mainLoop(enginetest::kFrame));
    EXPECT_EQ(scene->updates, 1);
    EXPECT_EQ(sink.framesEnded(), 1);
    EXPECT_EQ(director()->getTotalFrames(), 1u);
    director()->startAnimation();
    EXPECT_TRUE(director()->mainLoop(enginetest::kFrame));
    EXPECT_EQ(scene->updates, 2);
}

TEST_F(DirectorLoop, EachFrameDrainsTheAutoreleasePool) {
    runScene();
    int deaths = 0;
    struct Mortal : eng::Node {
        int* deaths = nullptr;
        ~Mortal() override { ++*deaths; }
    };
    // It has no parent and no extra retain, so the pool holds the only reference and a single
    // frame must destroy it.
    auto* loose = new Mortal();
    loose->deaths = &deaths;
    loose->autorelease();
    director()->stepFrame(enginetest::kFrame);
    EXPECT_EQ(deaths, 1);
}

TEST_F(DirectorLoop, SettingsRefuseNonsenseAndKeepTheirValue) {
    eng::LogCapture log;
    director()->setAnimationInterval(1.0 / 30.0);
    director()->setAnimationInterval(0.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    director()->setContentScaleFactor(2.0f);
    director()->setContentScaleFactor(-1.0f);
    EXPECT_EQ(director()->getContentScaleFactor(), 2.0f);
    // One line for each refused value, the zero interval and the negative scale; the accepted
    // calls log nothing.
    EXPECT_EQ(log.lines().size(), 2u);
}

// Columns: frame size, design size, policy, expected design size after fitting, expected scale, visible
// size, visible origin.
struct ViewCase {
    eng::Size frame;
    eng::Size design;
    eng::ResolutionPolicy policy;
    // Only the fixed policies change the design size. For the first case the scale is 1080 / 544,
    // about 1.985, and 1920 / 1.985 is about 967.1, which is rounded up to 968. For the tablet,
    // 768 / (1024 / 960) gives 720.
    eng::Size fitted;
    float scale;
    // Smaller than the design only when the picture overflows the frame. With NO_BORDER on
    // 960x1088 the larger ratio, 2, is used, so 960 / 2 = 480 units of width are visible.
    eng::Size visible;
    // The cropped part is split evenly between both sides: (960 - 480) / 2 = 240.
    eng::Vec2 origin;
};

class ViewFit : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewFit, DesignResolutionFollowsThePolicy) {
    const ViewCase& c = GetParam();
    eng::View view;
    view.setFrameSize(c.frame);
    view.setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    EXPECT_EQ(view.getDesignResolutionSize(), c.fitted);
    // Only the vertical scale is compared; in the EXACT_FIT case it is 544 / 544 = 1, although the
    // frame is twice as wide as the design.
    EXPECT_FLOAT_EQ(view.getScaleY(), c.scale);
    EXPECT_EQ(view.getVisibleSize(), c.visible);
    EXPECT_EQ(view.getVisibleOrigin(), c.origin);
}

using RP = eng::ResolutionPolicy;
INSTANTIATE_TEST_SUITE_P(
    Policies, ViewFit,
    ::testing::Values(
        // A 16:9 screen against the 960x544 design: fixed height widens the design.
        ViewCase{{1920, 1080}, {960, 544}, RP::FIXED_HEIGHT, {968, 544}, 1080.0f / 544, {968, 544}, {0, 0}},
        // A 4:3 tablet with fixed width grows the design taller.
        ViewCase{{1024, 768}, {960, 544}, RP::FIXED_WIDTH, {960, 720}, 1024.0f / 960, {960, 720}, {0, 0}},
        ViewCase{{1920, 1080}, {960, 544}, RP::SHOW_ALL, {960, 544}, 1080.0f / 544, {960, 544}, {0, 0}},
        ViewCase{{960, 1088}, {960, 544}, RP::NO_BORDER, {960, 544}, 2.0f, {480, 544}, {240, 0}},
        ViewCase{{1920, 544}, {960, 544}, RP::EXACT_FIT, {960, 544}, 1.0f, {960, 544}, {0, 0}}));

TEST(ViewTouch, ScreenPointsBecomeDesignPointsWithYUp) {
    eng::View view;
    // The density a view reports before anything has been set.
    EXPECT_EQ(view.getDpi(), 160.0f);
    view.setFrameSize(eng::Size(1920, 1088));
    view.setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view.convertToGL({0, 0}), eng::Vec2(0, 544));
    EXPECT_EQ(view.convertToGL({1920, 1088}), eng::Vec2(960, 0));
    // The scale is 1088 / 544 = 2, so x is 200 / 2 = 100 and y is flipped: 544 - 100 / 2 = 494.
    // The next check runs the same point backwards.
    EXPECT_EQ(view.convertToGL({200, 100}), eng::Vec2(100, 494));
    EXPECT_EQ(view.convertToScreen({100, 494}), eng::Vec2(200, 100));

    // Letterboxed: the bars are outside the design area.
    view.setFrameSize(eng::Size(1200, 544));
    view.setDesignResolutionSize(960, 544, eng::ResolutionPolicy::SHOW_ALL);
    // The height limits the scale to 1, so the 960 wide picture leaves (1200 - 960) / 2 = 120
    // pixels on each side. The bottom left corner of the picture, not of the screen, is then the
    // design origin.
    EXPECT_EQ(view.getViewPortRect(), eng::Rect(120, 0, 960, 544));
    EXPECT_EQ(view.convertToGL({120, 544}), eng::Vec2(0, 0));
}
