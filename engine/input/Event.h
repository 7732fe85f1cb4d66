// What a touch handler learns besides the touch itself: the phase and the node it is bound to.
#pragma once

namespace eng {

class Node;

/// A touch event as handed to one listener.
class Event {
public:
    enum class Code { Began, Moved, Ended, Cancelled };

    Event(Code code, Node* currentTarget) : m_code(code), m_currentTarget(currentTarget) {}

    /// The phase of the touch.
    Code getEventCode() const { return m_code; }
    /// The node the receiving listener is bound to.
    Node* getCurrentTarget() const { return m_currentTarget; }

private:
    Code m_code;
    Node* m_currentTarget;
};

} // namespace eng
