// Touch dispatch: scene-graph priority, claiming and swallowing, and keeping hidden or removed nodes
// out of the game's touch handling.
#include "engine/input/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace eng {

namespace {

// Draw order of a subtree as Node::visit walks it: negative-z children, the node, the others.
// Hidden subtrees draw nothing and so take no touches; they get no index.
void numberInDrawOrder(const Node* node, int& next, std::unordered_map<const Node*, int>& order) {
    if (!node->isVisible()) {
        return;
    }
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], next, order);
    }
    order[node] = next++;
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], next, order);
    }
}

const Node* rootOf(const Node* node) {
    while (node->getParent() != nullptr) {
        node = node->getParent();
    }
    return node;
}

// Keeps the listeners of one dispatch alive while handlers add and remove listeners and nodes.
class RetainedListeners {
public:
    explicit RetainedListeners(std::vector<EventListenerTouchOneByOne*> listeners)
        : m_listeners(std::move(listeners)) {
        for (EventListenerTouchOneByOne* l : m_listeners) {
            l->retain();
        }
    }
    ~RetainedListeners() {
        for (EventListenerTouchOneByOne* l : m_listeners) {
            l->release();
        }
    }
    RetainedListeners(const RetainedListeners&) = delete;
    RetainedListeners& operator=(const RetainedListeners&) = delete;
    const std::vector<EventListenerTouchOneByOne*>& get() const { return m_listeners; }

private:
    std::vector<EventListenerTouchOneByOne*> m_listeners;
};

} // namespace

EventDispatcher& EventDispatcher::getInstance() {
    // The director is made first so that it outlives the dispatcher at exit: the nodes the
    // dispatcher lets go of then still find their scheduler.
    Director::getInstance();
    static EventDispatcher dispatcher;
    return dispatcher;
}

EventDispatcher::~EventDispatcher() {
    if (!m_sweepKey.empty()) {
        Director::getInstance()->getScheduler().unschedule(m_sweepKey, nullptr);
    }
    removeAllEventListeners();
}

void EventDispatcher::ensureSweepScheduled() {
    Scheduler& scheduler = Director::getInstance()->getScheduler();
    if (m_sweepKey.empty()) {
        char key[64];
        std::snprintf(key, sizeof key, "eng.EventDispatcher.sweep.%p", static_cast<void*>(this));
        m_sweepKey = key;
    }
    // Checked on every registration: a director reset forgets every schedule.
    if (!scheduler.isScheduled(m_sweepKey, nullptr)) {
        scheduler.schedule([this](float) { sweepDetachedNodes(); }, nullptr, 0.0f, Scheduler::kRepeatForever,
                           m_sweepKey);
    }
}

Vec2 EventDispatcher::defaultConversion(float x, float y) {
    return Director::getInstance()->getView().convertToGL(Vec2(x, y));
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener,
                                                             Node* node) {
    if (listener == nullptr || node == nullptr) {
        log("EventDispatcher: touch listener or its node is null, not registered");
        return;
    }
    if (listener->m_registered) {
        log("EventDispatcher: touch listener is already registered, not registered again");
        return;
    }
    listener->retain();
    node->retain();
    listener->m_node = node;
    listener->m_registered = true;
    m_listeners.push_back(listener);
    ensureSweepScheduled();
}

void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
    if (listener != nullptr && listener->m_registered) {
        unregister(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    std::vector<EventListenerTouchOneByOne*> bound;
    for (EventListenerTouchOneByOne* l : m_listeners) {
        if (l->m_node == node) {
            bound.push_back(l);
        }
    }
    for (EventListenerTouchOneByOne* l : bound) {
        removeEventListener(l);
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!m_listeners.empty()) {
        unregister(m_listeners.back());
    }
    for (auto& [id, state] : m_touches) {
        for (EventListenerTouchOneByOne* l : state.claimers) {
            l->release();
        }
        state.touch->release();
    }
    m_touches.clear();
}

void EventDispatcher::unregister(EventListenerTouchOneByOne* listener) {
    // The structures are made consistent first: releasing the node may run a destructor that
    // removes further listeners.
    m_listeners.erase(std::find(m_listeners.begin(), m_listeners.end(), listener));
    for (auto& [id, state] : m_touches) {
        auto it = std::find(state.claimers.begin(), state.claimers.end(), listener);
        if (it != state.claimers.end()) {
            state.claimers.erase(it);
            listener->release(); // the claim's reference; the registration's one is still held
        }
    }
    Node* node = listener->m_node;
    listener->m_node = nullptr;
    listener->m_registered = false;
    node->release();
    listener->release();
}

void EventDispatcher::sweepDetachedNodes() {
    std::unordered_map<Node*, uint32_t> held;
    for (EventListenerTouchOneByOne* l : m_listeners) {
        ++held[l->m_node];
    }
    // Walked in registration order so that nodes go in the same order on every run.
    std::vector<Node*> detached;
    for (EventListenerTouchOneByOne* l : m_listeners) {
        Node* node = l->m_node;
        if (!node->isRunning() && node->getReferenceCount() <= held[node] &&
            std::find(detached.begin(), detached.end(), node) == detached.end()) {
            detached.push_back(node);
        }
    }
    for (Node* node : detached) {
        removeEventListenersForTarget(node);
    }
}

bool EventDispatcher::isReachable(const Node* node) {
    if (node == nullptr || !node->isRunning()) {
        return false;
    }
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::listenersInPriorityOrder() const {
    std::vector<EventListenerTouchOneByOne*> reachable;
    for (EventListenerTouchOneByOne* l : m_listeners) {
        if (l->m_enabled && isReachable(l->m_node)) {
            reachable.push_back(l);
        }
    }
    std::unordered_map<const Node*, int> order;
    int next = 0;
    for (EventListenerTouchOneByOne* l : reachable) {
        const Node* root = rootOf(l->m_node);
        if (order.find(root) == order.end()) {
            numberInDrawOrder(root, next, order);
        }
    }
    // Stable: listeners of one node keep the order they were registered in.
    std::stable_sort(reachable.begin(), reachable.end(),
                     [&](const EventListenerTouchOneByOne* a, const EventListenerTouchOneByOne* b) {
                         const float za = a->m_node->getGlobalZOrder();
                         const float zb = b->m_node->getGlobalZOrder();
                         if (za != zb) {
                             return za > zb;
                         }
                         return order[a->m_node] > order[b->m_node];
                     });
    return reachable;
}

void EventDispatcher::dispatchTouchesBegan(const std::vector<TouchPoint>& points) {
    sweepDetachedNodes();
    for (const TouchPoint& point : points) {
        beginTouch(point);
    }
}

void EventDispatcher::dispatchTouchesMoved(const std::vector<TouchPoint>& points) {
    sweepDetachedNodes();
    for (const TouchPoint& point : points) {
        finishTouch(point.id, point.location, Phase::Moved);
    }
}

void EventDispatcher::dispatchTouchesEnded(const std::vector<TouchPoint>& points) {
    sweepDetachedNodes();
    for (const TouchPoint& point : points) {
        finishTouch(point.id, point.location, Phase::Ended);
    }
}

void EventDispatcher::dispatchTouchesCancelled(const std::vector<TouchPoint>& points) {
    sweepDetachedNodes();
    for (const TouchPoint& point : points) {
        finishTouch(point.id, point.location, Phase::Cancelled);
    }
}

void EventDispatcher::beginTouch(const TouchPoint& point) {
    if (m_touches.count(point.id) != 0) {
        // The host never ended this finger: whoever holds it lets go before it starts again.
        finishTouch(point.id, point.location, Phase::Cancelled);
    }
    if (m_touches.size() >= kMaxTouches) {
        return;
    }
    auto* touch = new Touch();
    touch->setTouchInfo(point.id, point.location);
    m_touches[point.id] = TouchState{touch, {}};
    // The touch is kept alive through the loop even if a handler ends every touch.
    touch->retain();

    RetainedListeners ordered(listenersInPriorityOrder());
    for (EventListenerTouchOneByOne* listener : ordered.get()) {
        // Earlier handlers may have removed, disabled or hidden this one.
        if (!listener->m_registered || !listener->m_enabled || !isReachable(listener->m_node) ||
            !listener->onTouchBegan) {
            continue;
        }
        Event event(Event::Code::Began, listener->m_node);
        const bool claimed = listener->onTouchBegan(touch, &event);
        auto state = m_touches.find(point.id);
        if (!claimed || !listener->m_registered || state == m_touches.end() || state->second.touch != touch) {
            continue;
        }
        listener->retain();
        state->second.claimers.push_back(listener);
        if (listener->m_swallowTouches) {
            break;
        }
    }
    touch->release();
}

void EventDispatcher::finishTouch(int id, const Vec2& location, Phase phase) {
    auto found = m_touches.find(id);
    if (found == m_touches.end()) {
        return;
    }
    Touch* touch = found->second.touch;
    touch->moveTo(location);
    // Ending or cancelling takes the touch out first, so a handler that starts new touches or
    // asks for the count sees the finger gone; the claims' references come with it.
    std::vector<EventListenerTouchOneByOne*> claimers = found->second.claimers;
    if (phase == Phase::Moved) {
        for (EventListenerTouchOneByOne* l : claimers) {
            l->retain();
        }
        touch->retain();
    } else {
        m_touches.erase(found);
    }

    for (EventListenerTouchOneByOne* listener : claimers) {
        if (!listener->m_registered || !listener->m_enabled || listener->m_node == nullptr ||
            !listener->m_node->isRunning()) {
            continue;
        }
        const bool shown = isReachable(listener->m_node);
        if (phase == Phase::Moved) {
            if (shown && listener->onTouchMoved) {
                Event event(Event::Code::Moved, listener->m_node);
                listener->onTouchMoved(touch, &event);
            }
        } else if (phase == Phase::Ended && shown) {
            if (listener->onTouchEnded) {
                Event event(Event::Code::Ended, listener->m_node);
                listener->onTouchEnded(touch, &event);
            }
        } else if (listener->onTouchCancelled) {
            // A claimer hidden before the finger lifted is told the touch is gone rather than
            // that it ended on it: it must not act, but it must let go of the touch.
            Event event(Event::Code::Cancelled, listener->m_node);
            listener->onTouchCancelled(touch, &event);
        }
    }

    for (EventListenerTouchOneByOne* l : claimers) {
        l->release();
    }
    touch->release();
}

std::vector<EventDispatcher::TouchPoint> EventDispatcher::toDesign(int count, const int ids[],
                                                                   const float xs[], const float ys[]) const {
    std::vector<TouchPoint> points;
    if (count <= 0 || ids == nullptr || xs == nullptr || ys == nullptr) {
        return points;
    }
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vec2 design = m_converter ? m_converter(xs[i], ys[i]) : defaultConversion(xs[i], ys[i]);
        points.push_back({ids[i], design});
    }
    return points;
}

void EventDispatcher::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    dispatchTouchesBegan(toDesign(count, ids, xs, ys));
}

void EventDispatcher::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    dispatchTouchesMoved(toDesign(count, ids, xs, ys));
}

void EventDispatcher::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    dispatchTouchesEnded(toDesign(count, ids, xs, ys));
}

void EventDispatcher::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    dispatchTouchesCancelled(toDesign(count, ids, xs, ys));
}

} // namespace eng
