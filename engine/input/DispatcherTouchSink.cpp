// Fingers into the engine's dispatcher.
#include "engine/input/DispatcherTouchSink.h"

#include "engine/input/EventDispatcher.h"

namespace eng {

namespace {
using Entry = void (eng::EventDispatcher::*)(int, const int[], const float[], const float[]);

// Splits the fingers into three parallel arrays, because the dispatcher's entry points take a
// count and separate id, x and y arrays, then calls the entry point it was given on the singleton.
// Index i is the same finger in each array, in the order received. The arrays last only for this
// call. An empty list arrives as count 0, which toDesign turns into no points.
void forward(const std::vector<FingerPoint>& fingers, Entry entry) {
    std::vector<int> ids;
    std::vector<float> xs;
    std::vector<float> ys;
    for (const FingerPoint& f : fingers) {
        ids.push_back(f.id);
        xs.push_back(f.x);
        ys.push_back(f.y);
    }
    (eng::EventDispatcher::getInstance().*entry)(static_cast<int>(fingers.size()), ids.data(), xs.data(),
                                                 ys.data());
}
} // namespace

void DispatcherTouchSink::touchesBegan(const std::vector<FingerPoint>& fingers) {
    forward(fingers, &eng::EventDispatcher::handleTouchesBegin);
}

void DispatcherTouchSink::touchesMoved(const std::vector<FingerPoint>& fingers) {
    forward(fingers, &eng::EventDispatcher::handleTouchesMove);
}

void DispatcherTouchSink::touchesEnded(const std::vector<FingerPoint>& fingers) {
    forward(fingers, &eng::EventDispatcher::handleTouchesEnd);
}

void DispatcherTouchSink::touchesCancelled(const std::vector<FingerPoint>& fingers) {
    forward(fingers, &eng::EventDispatcher::handleTouchesCancel);
}

} // namespace eng
