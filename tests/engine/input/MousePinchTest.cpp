// The mouse's made-up pinch: its span limits and how it lifts; the gestures themselves are played
// through the desktop's input mapper in tests/hosts/desktop/InputMapperTest.cpp.
#include "engine/input/MousePinch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using eng::MousePinch;

// Keeps the last half span seen and the phases, as "began", "moved", "ended", "cancelled".
class SpanSink final : public eng::TouchSink {
public:
    std::vector<std::string> phases;
    float halfSpan = 0.0f;
    void touchesBegan(const std::vector<eng::FingerPoint>& f) override { note("began", f); }
    void touchesMoved(const std::vector<eng::FingerPoint>& f) override { note("moved", f); }
    void touchesEnded(const std::vector<eng::FingerPoint>& f) override { note("ended", f); }
    void touchesCancelled(const std::vector<eng::FingerPoint>& f) override { note("cancelled", f); }

private:
    void note(const char* phase, const std::vector<eng::FingerPoint>& fingers) {
        phases.emplace_back(phase);
        ASSERT_EQ(fingers.size(), 2u);
        halfSpan = (fingers[1].x - fingers[0].x) / 2;
    }
};

TEST(MousePinch, SpanStopsAtItsLimitsAndTurningBackMovesAtOnce) {
    // Columns: wheel steps in one direction, the limit the half span stops at.
    const std::vector<std::pair<float, float>> cases = {{1.0f, MousePinch::kMaxHalfSpan},
                                                        {-1.0f, MousePinch::kMinHalfSpan}};
    for (const auto& [step, limit] : cases) {
        SpanSink sink;
        MousePinch pinch(sink);
        for (int i = 0; i < 200; ++i) {
            pinch.wheel(step, 500, 300, 1000);
        }
        EXPECT_FLOAT_EQ(sink.halfSpan, limit) << "step " << step;
        pinch.wheel(-step, 500, 300, 1000);
        EXPECT_NEAR(sink.halfSpan, limit * std::exp(-MousePinch::kWheelZoomPerStep * step), 1e-2f)
            << "step " << step;
    }
}

TEST(MousePinch, WheelPinchLiftsAfterRestAndDragPinchIgnoresTheWheelUntilCancelled) {
    SpanSink sink;
    MousePinch pinch(sink);
    pinch.wheel(0.0f, 500, 300, 1000); // no step: no fingers
    EXPECT_FALSE(pinch.active());
    pinch.wheel(1.0f, 500, 300, 1000);
    pinch.update(1000 + MousePinch::kWheelRestMs - 1);
    EXPECT_TRUE(pinch.active());
    pinch.update(1000 + MousePinch::kWheelRestMs);
    EXPECT_FALSE(pinch.active());

    pinch.beginDrag(400, 400);
    pinch.wheel(3.0f, 400, 400, 2000);
    EXPECT_FLOAT_EQ(sink.halfSpan, MousePinch::kHalfSpan);
    pinch.update(9000); // a drag does not rest
    EXPECT_EQ(pinch.kind(), MousePinch::Kind::Drag);
    pinch.end(true);
    EXPECT_EQ(sink.phases, (std::vector<std::string>{"began", "moved", "ended", "began", "cancelled"}));
}

} // namespace
