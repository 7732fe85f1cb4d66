// A touch listener bound to one node: it sees new touches in the order of the scene (the node drawn
// on top first) and keeps the touches it claims.
#pragma once

#include "engine/base/Ref.h"

#include <functional>

namespace eng {

class Event;
class Node;
class Touch;

/// Receives touches one at a time. A listener claims a touch by answering true to onTouchBegan;
/// it then receives that touch's moves and its end or cancel, and no listener that did not claim
/// it does. With swallowing on, a claimed touch is not offered to the listeners below.
class EventListenerTouchOneByOne : public Ref {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    /// A new autoreleased listener: enabled, not swallowing, no callbacks.
    static EventListenerTouchOneByOne* create();

    /// Asked when a finger goes down; true claims the touch. Unset: never claims.
    BeganCallback onTouchBegan;
    /// A claimed touch moved. May be unset.
    TouchCallback onTouchMoved;
    /// A claimed touch was lifted. May be unset.
    TouchCallback onTouchEnded;
    /// A claimed touch was taken away (by the host, or because the node was hidden). May be unset.
    TouchCallback onTouchCancelled;

    /// With swallowing, a touch this listener claims is offered to no listener below it.
    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    /// True when claimed touches are swallowed.
    bool isSwallowTouches() const { return m_swallowTouches; }
    /// A disabled listener is offered no new touch and receives nothing for touches it claimed.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// True unless disabled.
    bool isEnabled() const { return m_enabled; }
    /// The node the listener is bound to, or null when it is not registered.
    Node* getAssociatedNode() const { return m_node; }
    /// True while the dispatcher holds the listener.
    bool isRegistered() const { return m_registered; }

private:
    friend class EventDispatcher;

    Node* m_node = nullptr;
    bool m_swallowTouches = false;
    bool m_enabled = true;
    bool m_registered = false;
};

} // namespace eng
