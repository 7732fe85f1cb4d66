// The desktop's pointer as the game's fingers: mouse, touch screen, wheel and drag pinches.
#include "hosts/desktop/InputMapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::FingerPoint;
using desktop::InputMapper;

// Records every call as "began 0@(10,20)" so a test can compare whole gestures.
class RecordingTouchSink : public eng::TouchSink {
public:
    // One entry per call, not per finger, in the order they came. Two fingers reported in one call
    // share an entry, so comparing the list also checks how fingers were grouped.
    std::vector<std::string> calls;
    void touchesBegan(const std::vector<eng::FingerPoint>& f) override { record("began", f); }
    void touchesMoved(const std::vector<eng::FingerPoint>& f) override { record("moved", f); }
    void touchesEnded(const std::vector<eng::FingerPoint>& f) override { record("ended", f); }
    void touchesCancelled(const std::vector<eng::FingerPoint>& f) override { record("cancelled", f); }

private:
    // Appends each finger to the phase in the order given, so a pinch that starts reads "began
    // 1000@(340,300) 1001@(460,300)".
    void record(const char* phase, const std::vector<eng::FingerPoint>& fingers) {
        std::string line = phase;
        for (const eng::FingerPoint& p : fingers) {
            // Rounding to the nearest whole pixel lets positions that come out of exp() be
            // compared as text: 333.69 is written as 334.
            line += " " + std::to_string(p.id) + "@(" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
                    std::to_string(static_cast<int>(std::lround(p.y))) + ")";
        }
        calls.push_back(line);
    }
};

// The braces zero the whole event, so fields not set here read as 0. A `which` of 0 stands for a
// real mouse; SDL_TOUCH_MOUSEID marks the mouse events SDL makes up from touches.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

SDL_Event wheel(float steps, int x, int y, Uint32 timestamp) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // SDL reports a wheel turn both as a fraction and as whole steps. The cast below drops the
    // fraction, so half a step would have a `y` of 0 and show only in `preciseY`.
    e.wheel.preciseY = steps;
    e.wheel.y = static_cast<Sint32>(steps);
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.timestamp = timestamp;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels. The default
// touch device only has to differ from SDL_MOUSE_TOUCHID, which marks touches made up from the
// mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputMapperTest : public ::testing::Test {
protected:
    // Must stay declared before the mapper, which is constructed with it and reports to it. Each
    // test gets a fresh pair, so no finger carries over from one test to the next.
    RecordingTouchSink sink;
    InputMapper mapper{sink};
};

TEST_F(InputMapperTest, MouseIsOneFingerFromPressToRelease) {
    mapper.handleEvent(mouseMotion(5, 5), KMOD_NONE); // hovering touches nothing
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), KMOD_NONE);
    EXPECT_EQ(mapper.fingersDown(), 1u);
    mapper.handleEvent(mouseMotion(30, 40), KMOD_NONE);
    // The release lies one pixel away from the last move, which shows that the finger ends at the
    // release's own position.
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 31, 41), KMOD_NONE);
    mapper.handleEvent(mouseMotion(50, 50), KMOD_NONE);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"began 0@(10,20)", "moved 0@(30,40)", "ended 0@(31,41)"}));
    EXPECT_EQ(mapper.fingersDown(), 0u);
}

TEST_F(InputMapperTest, WindowPositionsAreMappedIntoTheFrame) {
    // A window shown at half the frame's size, with the frame centred 10 pixels down.
    mapper.setMapping(640, 420, 2.0f, 2.0f, 0.0f, -20.0f);
    // Scale first, then offset: x is 100 × 2 + 0 = 200 and y is 60 × 2 - 20 = 100.
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60), KMOD_NONE);
    // The fraction is first turned into window pixels, then mapped like the mouse: x is 0.5 × 640
    // × 2 = 640, y is 0.5 × 420 × 2 - 20 = 400. The mouse still holds id 0, so this finger is 1.
    mapper.handleEvent(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), KMOD_NONE);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"began 0@(200,100)", "began 1@(640,400)"}));
}

TEST_F(InputMapperTest, TouchScreenFingersGetTheirOwnIdsAndTheirMadeUpMouseIsIgnored) {
    // With a window of 100 by 100 and no scaling, a fraction of 0.1 lands on pixel 10.
    mapper.setMapping(100, 100, 1.0f, 1.0f, 0.0f, 0.0f);
    mapper.handleEvent(finger(SDL_FINGERDOWN, 55, 0.1f, 0.1f), KMOD_NONE);
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID), KMOD_NONE);
    mapper.handleEvent(finger(SDL_FINGERDOWN, 66, 0.5f, 0.5f), KMOD_NONE);
    mapper.handleEvent(finger(SDL_FINGERMOTION, 66, 0.6f, 0.5f), KMOD_NONE);
    // Lifting the first finger frees id 1 while the other keeps id 2, so the next one down becomes
    // 1 and not 3.
    mapper.handleEvent(finger(SDL_FINGERUP, 55, 0.2f, 0.2f), KMOD_NONE);
    // A new finger takes the lowest free id again; the mouse's own finger events are not touches.
    mapper.handleEvent(finger(SDL_FINGERDOWN, 77, 0.9f, 0.9f), KMOD_NONE);
    mapper.handleEvent(finger(SDL_FINGERDOWN, 1, 0.3f, 0.3f, SDL_MOUSE_TOUCHID), KMOD_NONE);
    mapper.handleEvent(finger(SDL_FINGERMOTION, 999, 0.3f, 0.3f), KMOD_NONE); // never went down
    // Eight events give five calls: the made-up mouse press, the mouse's own finger and the
    // unknown finger's motion add nothing.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"began 1@(10,10)", "began 2@(50,50)", "moved 2@(60,50)",
                                                    "ended 1@(20,20)", "began 1@(90,90)"}));
    EXPECT_EQ(mapper.fingersDown(), 2u);
}

TEST_F(InputMapperTest, WheelPinchesAboutThePointerAndLiftsWhenTheWheelRests) {
    // A single wheel event gives two calls: the fingers go down at their starting span, then move
    // to the zoomed one.
    mapper.handleEvent(wheel(1.0f, 400, 300, 1000), KMOD_NONE);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[0], "began 1000@(340,300) 1001@(460,300)");
    // Away from the player zooms in: the fingers spread by exp(0.1) about the pointer.
    const float half = eng::MousePinch::kHalfSpan * std::exp(eng::MousePinch::kWheelZoomPerStep);
    EXPECT_EQ(sink.calls[1], "moved 1000@(" + std::to_string(static_cast<int>(std::lround(400 - half))) +
                                 ",300) 1001@(" + std::to_string(static_cast<int>(std::lround(400 + half))) + ",300)");
    // Two steps back close them past where they started, still one gesture.
    mapper.handleEvent(wheel(-2.0f, 400, 300, 1100), KMOD_NONE);
    // The steps add up over the gesture: 1 - 2 = -1, so the span is exp(-0.1) of the starting one.
    // With a half span of 60 that is about 54.3, putting the fingers at 346 and 454.
    const float closed = eng::MousePinch::kHalfSpan * std::exp(-eng::MousePinch::kWheelZoomPerStep);
    EXPECT_EQ(sink.calls[2], "moved 1000@(" + std::to_string(static_cast<int>(std::lround(400 - closed))) +
                                 ",300) 1001@(" + std::to_string(static_cast<int>(std::lround(400 + closed))) +
                                 ",300)");
    // The rest is counted from the latest wheel event, at 1100, not from the one that began the
    // gesture. One millisecond short of it the fingers are still down; at exactly the rest time
    // they lift.
    mapper.update(1100 + eng::MousePinch::kWheelRestMs - 1);
    EXPECT_EQ(mapper.fingersDown(), 2u);
    mapper.update(1100 + eng::MousePinch::kWheelRestMs);
    EXPECT_EQ(mapper.fingersDown(), 0u);
    // Searching backwards from position 0 can match only at the start, so this checks the phase
    // and the first finger but not where they lifted.
    EXPECT_EQ(sink.calls.back().rfind("ended 1000@", 0), 0u);
}

TEST_F(InputMapperTest, CtrlDragAndRightDragPinchAroundThePressedPoint) {
    // Columns: button, modifiers held at the press.
    const std::vector<std::pair<Uint8, SDL_Keymod>> cases = {{SDL_BUTTON_LEFT, KMOD_LCTRL},
                                                             {SDL_BUTTON_RIGHT, KMOD_NONE}};
    for (const auto& [button, mods] : cases) {
        sink.calls.clear();
        // Both cases share one mapper, so each gesture has to end with its release before the next
        // press.
        mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, button, 200, 200), mods);
        // Up by kDragPixelsPerZoom × ln 2 doubles the span.
        mapper.handleEvent(mouseMotion(200, 200 - static_cast<int>(std::lround(eng::MousePinch::kDragPixelsPerZoom *
                                                                                  std::log(2.0f)))),
                           mods);
        mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, button, 200, 100), mods);
        // The half span goes from 60 to 120 about x 200, giving 80 and 320. Both fingers stay at y
        // 200 although the pointer moved up, since the pinch is centred on the press.
        EXPECT_EQ(sink.calls, (std::vector<std::string>{"began 1000@(140,200) 1001@(260,200)",
                                                        "moved 1000@(80,200) 1001@(320,200)",
                                                        "ended 1000@(80,200) 1001@(320,200)"}))
            << "button " << int(button);
    }
}

TEST_F(InputMapperTest, CancelAllTakesAwayEveryFingerWhereItLastWas) {
    mapper.setMapping(100, 100, 1.0f, 1.0f, 0.0f, 0.0f);
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), KMOD_NONE);
    mapper.handleEvent(mouseMotion(12, 14), KMOD_NONE);
    mapper.handleEvent(finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f), KMOD_NONE);
    mapper.handleEvent(finger(SDL_FINGERMOTION, 9, 0.7f, 0.5f), KMOD_NONE);
    sink.calls.clear();
    mapper.cancelAll();
    // Each finger is cancelled in a call of its own, at its last moved position rather than where
    // it went down.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"cancelled 0@(12,14)", "cancelled 1@(70,50)"}));
    EXPECT_EQ(mapper.fingersDown(), 0u);
    // A release after the cancel belongs to no finger.
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 14), KMOD_NONE);
    EXPECT_EQ(sink.calls.size(), 2u);
}

} // namespace
