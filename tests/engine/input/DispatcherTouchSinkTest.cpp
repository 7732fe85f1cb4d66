// A host's fingers reach the game's touch listeners in design points.
#include "engine/input/DispatcherTouchSink.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

// Plays two fingers through the sink and compares what a listener on the running scene notes with
// the expected phases, ids and design points. Frame pixels go in with y growing downwards; design
// points come out with y growing upwards.
TEST(DispatcherTouchSink, FramePixelsArriveAsDesignPointsWithTheirPhases) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    // The game's view: a 1280 x 800 frame showing 960 points across, so 600 points high.
    director->getView().setFrameSize(eng::Size(1280, 800));
    // With the width fixed the scale is 1280 / 960 = 4/3, so the visible height is 800 / (4/3) =
    // 600, not the 544 passed here.
    director->getView().setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_WIDTH);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);

    std::vector<std::string> seen;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    auto note = [&seen](const char* phase, eng::Touch* t) {
        // Rounding keeps a small float error from turning 300 into 299.
        seen.push_back(std::string(phase) + " " + std::to_string(t->getId()) + " " +
                       std::to_string(static_cast<int>(std::lround(t->getLocation().x))) + "," +
                       std::to_string(static_cast<int>(std::lround(t->getLocation().y))));
    };
    listener->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        note("began", t);
        return true;
    };
    listener->onTouchMoved = [&](eng::Touch* t, eng::Event*) { note("moved", t); };
    listener->onTouchEnded = [&](eng::Touch* t, eng::Event*) { note("ended", t); };
    listener->onTouchCancelled = [&](eng::Touch* t, eng::Event*) { note("cancelled", t); };
    eng::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, scene);

    eng::DispatcherTouchSink sink;
    // Pixel 640,400 becomes 640 * 0.75 = 480 and 600 - 400 * 0.75 = 300; the bottom-left pixel
    // 0,800 becomes 0,0.
    sink.touchesBegan({{0, 640, 400}, {1000, 0, 800}});
    sink.touchesMoved({{0, 1280, 0}});
    sink.touchesEnded({{0, 1280, 0}});
    sink.touchesCancelled({{1000, 0, 800}});
    EXPECT_EQ(seen, (std::vector<std::string>{"began 0 480,300", "began 1000 0,0", "moved 0 960,600",
                                              "ended 0 960,600", "cancelled 1000 0,0"}));
    // The listener's callbacks refer to locals of this test, so it must leave the shared
    // dispatcher before they go out of scope.
    eng::EventDispatcher::getInstance().removeAllEventListeners();
    director->reset();
}

} // namespace
