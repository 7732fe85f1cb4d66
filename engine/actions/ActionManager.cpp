// The per-frame stepping of actions. Stopped actions leave empty slots that are swept after the frame,
// so an action may stop itself, its node's other actions, or remove its node, while it steps.
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace eng {

ActionManager::~ActionManager() {
    removeAllActions();
}

// The map holds plain pointers to entries owned by m_targets. Each entry is its own allocation, so
// growing that vector does not move it.
ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    TargetActions* entry = find(target);
    if (entry == nullptr) {
        m_targets.push_back(std::make_unique<TargetActions>());
        entry = m_targets.back().get();
        entry->target = target;
        m_byTarget[target] = entry;
    }
    // This reference belongs to the slot, and clearSlot gives it back.
    action->retain();
    entry->actions.push_back(action);
    // During a frame steppable stays as it was, so the new action lies beyond the stepping loop's
    // bound until sweep raises it.
    if (!m_updating) {
        entry->steppable = entry->actions.size();
    }
    action->startWithTarget(target);
}

void ActionManager::clearSlot(TargetActions& entry, size_t index) {
    Action* action = entry.actions[index];
    if (action != nullptr) {
        // Emptied before the release, which may destroy the action, so the slot never holds a
        // dangling pointer.
        entry.actions[index] = nullptr;
        action->release();
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    TargetActions* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        clearSlot(*entry, i);
    }
    // A null target marks the entry as dead: update stops stepping it and sweep frees it. With the
    // map key gone too, an action added later in the same frame gets a fresh entry.
    entry->target = nullptr;
    m_byTarget.erase(target);
    if (!m_updating) {
        sweep();
    }
}

void ActionManager::removeAction(Action* action, const Node* target) {
    TargetActions* entry = find(target);
    if (entry == nullptr || action == nullptr) {
        return;
    }
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] == action) {
            clearSlot(*entry, i);
            break;
        }
    }
    // In the middle of a frame the sweep is left to the end of update, because compacting now
    // would shift the indexes its loop is using.
    if (!m_updating) {
        sweep();
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    TargetActions* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] != nullptr && entry->actions[i]->getTag() == tag) {
            clearSlot(*entry, i);
            break;
        }
    }
    if (!m_updating) {
        sweep();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (TargetActions* entry = find(target)) {
        for (Action* action : entry->actions) {
            // Slots emptied earlier in the frame are skipped, so an action already stopped is not
            // found again.
            if (action != nullptr && action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetActions* entry = find(target);
    if (entry == nullptr) {
        return 0;
    }
    // Empty slots do not count: three actions of which one finished this frame give 2.
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const Action* a) { return a != nullptr; }));
}

void ActionManager::removeAllActions() {
    for (auto& entry : m_targets) {
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            clearSlot(*entry, i);
        }
        entry->target = nullptr;
    }
    m_byTarget.clear();
    if (!m_updating) {
        sweep();
    }
}

void ActionManager::sweep() {
    for (auto& entry : m_targets) {
        std::erase(entry->actions, nullptr);
        // Actions added during the frame become steppable here.
        entry->steppable = entry->actions.size();
        // The last action has gone but the node was not cleared, so the map key is dropped first;
        // otherwise it would point at the entry freed below.
        if (entry->actions.empty() && entry->target != nullptr) {
            m_byTarget.erase(entry->target);
            entry->target = nullptr;
        }
    }
    std::erase_if(m_targets, [](const std::unique_ptr<TargetActions>& e) { return e->target == nullptr; });
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Index loops: new targets and actions are appended during the frame but wait for the next one,
    // and stopped ones only leave empty slots, so the indexes stay valid.
    const size_t targetCount = m_targets.size();
    for (size_t t = 0; t < targetCount; ++t) {
        // Taken as a pointer to the entry itself, which stays valid if an action's step adds a new
        // target and m_targets reallocates.
        TargetActions* entry = m_targets[t].get();
        Node* target = entry->target;
        if (target == nullptr || !target->isActive()) {
            continue;
        }
        // Held so a node removed by its own action (remove-self) lives until the step returns.
        target->retain();
        // The target is checked again on each pass, since a step may clear all of this node's
        // actions.
        for (size_t i = 0; i < entry->steppable && entry->target != nullptr; ++i) {
            Action* action = entry->actions[i];
            if (action == nullptr) {
                continue;
            }
            // Held through the step, as the action may remove itself and so drop the slot's
            // reference while its own code is running.
            action->retain();
            action->step(dt);
            // If the step removed the action, its slot is already empty and must not be cleared
            // twice.
            if (action->isDone() && entry->actions[i] == action) {
                action->stop();
                clearSlot(*entry, i);
            }
            action->release();
        }
        target->release();
    }
    // Lowered before the sweep, so later additions and removals take effect at once.
    m_updating = false;
    sweep();
}

} // namespace eng
