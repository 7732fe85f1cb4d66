// Where a host's fingers go: the engine's touch dispatcher in the game, a recorder in tests.
#pragma once

#include <vector>

namespace eng {

/// One finger: an id unique among the fingers down, and its place in frame pixels (origin top left).
struct FingerPoint {
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
};

/// Receives fingers going down, moving, lifting and being taken away, in frame pixels.
class TouchSink {
public:
    virtual ~TouchSink() = default;
    /// Fingers went down.
    virtual void touchesBegan(const std::vector<FingerPoint>& fingers) = 0;
    /// Fingers that are down moved.
    virtual void touchesMoved(const std::vector<FingerPoint>& fingers) = 0;
    /// Fingers were lifted.
    virtual void touchesEnded(const std::vector<FingerPoint>& fingers) = 0;
    /// Fingers were taken away (the window lost focus, was minimised or the page was hidden).
    virtual void touchesCancelled(const std::vector<FingerPoint>& fingers) = 0;
};

} // namespace eng
