// Shared by the interface tests: a clean director and touch dispatcher per test, and fingers that
// go down, move and lift at design points.
#pragma once

#include "../support/DirectorFixture.h"

#include "engine/input/EventDispatcher.h"

namespace enginetest {

class UiTest : public DirectorTest {
protected:
    void SetUp() override {
        dispatcher().removeAllEventListeners();
        DirectorTest::SetUp();
    }
    void TearDown() override {
        dispatcher().removeAllEventListeners();
        DirectorTest::TearDown();
    }
    static eng::EventDispatcher& dispatcher() { return eng::EventDispatcher::getInstance(); }
    static void down(int id, eng::Vec2 at) { dispatcher().dispatchTouchesBegan({{id, at}}); }
    static void move(int id, eng::Vec2 to) { dispatcher().dispatchTouchesMoved({{id, to}}); }
    static void up(int id, eng::Vec2 at) { dispatcher().dispatchTouchesEnded({{id, at}}); }
    static void cancel(int id, eng::Vec2 at) { dispatcher().dispatchTouchesCancelled({{id, at}}); }
};

} // namespace enginetest
