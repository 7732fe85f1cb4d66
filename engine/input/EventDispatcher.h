// Hands touches to the scene: new touches go down the listeners in the order the player sees the
// nodes (top first), claimed touches go to their claimers only, and hidden or removed nodes are kept
// out. The host feeds it raw touches through handleTouches*.
#pragma once

#include "engine/base/Types.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class EventListenerTouchOneByOne;
class Node;
class Touch;

/// The touch dispatcher of the main thread.
///
/// Order: a listener whose node is drawn later is asked first: a higher global z first, then, in
/// the same global z, the later node in the tree's draw order. A listener is offered a new touch
/// only while its node is in a running scene with the node and all its ancestors visible.
///
/// A listener keeps its node alive while registered; once nothing but the listener holds the node
/// (it was removed from the scene and dropped), the dispatcher unregisters the listener and lets the
/// node go. That happens before every dispatch and on sweepDetachedNodes(), which the director calls
/// once per frame.
class EventDispatcher {
public:
    /// At most this many fingers are tracked at once; further touches are ignored until one ends.
    static constexpr size_t kMaxTouches = 15;

    /// The dispatcher of the main thread.
    static EventDispatcher& getInstance();

    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Registers a listener bound to a node (both retained). A null argument, or a listener already
    /// registered, is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    /// Unregisters a listener; it receives nothing more, not even for touches it claimed. Safe from
    /// inside a handler; an unknown listener is ignored.
    void removeEventListener(EventListenerTouchOneByOne* listener);
    /// Unregisters every listener bound to the node.
    void removeEventListenersForTarget(Node* node);
    /// Unregisters every listener and forgets every touch (between tests, at shutdown).
    void removeAllEventListeners();
    /// Number of registered listeners.
    size_t getListenerCount() const { return m_listeners.size(); }
    /// Number of fingers down.
    size_t getTouchCount() const { return m_touches.size(); }

    // ---- feeding touches, design points ----
    /// One finger, id and design point.
    struct TouchPoint {
        int id;
        Vec2 location;
    };
    /// Fingers went down. An id already down is first cancelled, then begins anew.
    void dispatchTouchesBegan(const std::vector<TouchPoint>& points);
    /// Fingers moved. Unknown ids are ignored.
    void dispatchTouchesMoved(const std::vector<TouchPoint>& points);
    /// Fingers were lifted. A claimer whose node is hidden now receives a cancel instead of the end.
    void dispatchTouchesEnded(const std::vector<TouchPoint>& points);
    /// The host took the fingers away (a system gesture, the app left the foreground).
    void dispatchTouchesCancelled(const std::vector<TouchPoint>& points);

    // ---- feeding touches, frame pixels (the host's entry point) ----
    /// Fingers went down at frame pixels (origin top left, y down); converted to design points
    /// through the director's view.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    /// Fingers moved, frame pixels.
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    /// Fingers were lifted, frame pixels.
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    /// Fingers were taken away, frame pixels.
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    /// Replaces the frame-pixel to design-point conversion (tests; the default asks the director).
    void setPointConverter(std::function<Vec2(float, float)> converter) {
        m_converter = std::move(converter);
    }

    /// Unregisters the listeners whose node nothing else holds, and lets those nodes go.
    void sweepDetachedNodes();

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct TouchState {
        Touch* touch;
        std::vector<EventListenerTouchOneByOne*> claimers; // retained
    };

    void beginTouch(const TouchPoint& point);
    void finishTouch(int id, const Vec2& location, Phase phase);
    std::vector<EventListenerTouchOneByOne*> listenersInPriorityOrder() const;
    std::vector<TouchPoint> toDesign(int count, const int ids[], const float xs[], const float ys[]) const;
    static bool isReachable(const Node* node);
    static Vec2 defaultConversion(float x, float y);
    void ensureSweepScheduled();
    void unregister(EventListenerTouchOneByOne* listener);

    std::vector<EventListenerTouchOneByOne*> m_listeners; // in registration order, retained
    std::map<int, TouchState> m_touches;
    std::function<Vec2(float, float)> m_converter;
    std::string m_sweepKey;
};

} // namespace eng
