// The base of every action: something a node runs over a number of frames (a move, a fade) or at once
// (show, call a function), stepped by the action manager after the node updates.
#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

/// An action run on one node at a time. The manager calls startWithTarget when it is run, step once
/// per frame until isDone, then stop. An action may be run again after it stopped.
class Action : public Ref {
public:
    /// Tag of an action that was never given one.
    static constexpr int kInvalidTag = -1;

    /// Binds the action to the node and rewinds it to its beginning.
    virtual void startWithTarget(Node* target);
    /// Unbinds the action from its node (called after it finishes).
    virtual void stop();
    /// True once the action has run to its end (never for repeat-forever).
    virtual bool isDone() const { return m_done; }
    /// Advances by `dt` seconds; returns the part of `dt` left over when the action finished within
    /// it (0 while still running), so a sequence can hand it to the next action.
    virtual float step(float dt) = 0;
    /// Applies the progress `t` from 0 (start) to 1 (end) to the node.
    virtual void update(float t);
    /// The length in seconds (0 for instant actions, the sum or product for composites).
    float getDuration() const { return m_duration; }
    /// The node the action runs on, or nullptr when not running.
    Node* getTarget() const { return m_target; }
    /// Sets the number stopActionByTag and getActionByTag find the action by.
    void setTag(int tag) { m_tag = tag; }
    /// The tag, kInvalidTag when never set.
    int getTag() const { return m_tag; }

protected:
    Node* m_target = nullptr;
    float m_duration = 0.0f;
    bool m_done = false;

private:
    int m_tag = kInvalidTag;
};

} // namespace eng
