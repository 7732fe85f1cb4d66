// Runs every node's actions once per frame, after the node updates.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

/// Holds the running actions of every node: each action is retained while it runs. Nodes are stepped
/// in the order they first ran an action, each node's actions in the order they were run. Actions of
/// an inactive node (not running, or paused) wait. An action run during a frame starts stepping in
/// the next one; an action stopped during a frame is not stepped again.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    /// Starts the action on the target (rewinding it). One action object runs on one node at a time.
    void addAction(Action* action, Node* target);
    /// Stops every action of the target.
    void removeAllActionsFromTarget(const Node* target);
    /// Stops one action of the target.
    void removeAction(Action* action, const Node* target);
    /// Stops the first action of the target with the tag.
    void removeActionByTag(int tag, const Node* target);
    /// The first action of the target with the tag, or nullptr.
    Action* getActionByTag(int tag, const Node* target) const;
    /// How many actions of the target are still running.
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// Stops every action of every node.
    void removeAllActions();
    /// Steps every action of every active node by `dt` seconds.
    void update(float dt);

private:
    struct TargetActions {
        Node* target;                 // nullptr once the node is gone or cleared
        std::vector<Action*> actions; // nullptr slots are stopped actions, swept after the frame
        size_t steppable = 0;         // actions before this index were run before the frame began
    };
    TargetActions* find(const Node* target) const;
    void clearSlot(TargetActions& entry, size_t index);
    void sweep();

    std::vector<std::unique_ptr<TargetActions>> m_targets;
    std::unordered_map<const Node*, TargetActions*> m_byTarget;
    bool m_updating = false;
};

} // namespace eng
