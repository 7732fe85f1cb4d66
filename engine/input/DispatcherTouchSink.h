// A host's fingers handed to the engine's touch dispatcher, which converts frame pixels into the
// game's design points through the director's view.
#pragma once

#include "engine/input/TouchSink.h"

namespace eng {

/// Feeds EventDispatcher::getInstance() through its frame-pixel entry points.
class DispatcherTouchSink final : public TouchSink {
public:
    void touchesBegan(const std::vector<FingerPoint>& fingers) override;
    void touchesMoved(const std::vector<FingerPoint>& fingers) override;
    void touchesEnded(const std::vector<FingerPoint>& fingers) override;
    void touchesCancelled(const std::vector<FingerPoint>& fingers) override;
};

} // namespace eng
