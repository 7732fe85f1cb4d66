// Node updates and timed callbacks. Entries are only flagged while a frame runs and swept after it,
// so a node may unschedule itself, or be deleted, from inside its own update.
#include "engine/director/Scheduler.h"

#include "engine/actions/FrameTime.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace eng {

void Scheduler::insertUpdate(Node* target, int priority) {
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const UpdateEntry& e) { return p < e.priority; });
    m_updates.insert(at, UpdateEntry{target, priority, false});
}

void Scheduler::scheduleUpdate(Node* target, int priority) {
    if (target == nullptr) {
        return;
    }
    unscheduleUpdate(target);
    if (m_updating) {
        m_pendingUpdates.push_back(UpdateEntry{target, priority, false});
    } else {
        insertUpdate(target, priority);
    }
}

template <typename Pred> void Scheduler::flagUpdates(Pred pick) {
    for (std::vector<UpdateEntry>* list : {&m_updates, &m_pendingUpdates}) {
        for (UpdateEntry& e : *list) {
            if (pick(e)) {
                e.removed = true;
            }
        }
    }
    if (!m_updating) {
        compact();
    }
}

template <typename Pred> void Scheduler::flagTimers(Pred pick) {
    for (std::vector<TimerEntry>* list : {&m_timers, &m_pendingTimers}) {
        for (TimerEntry& e : *list) {
            if (pick(e)) {
                e.removed = true;
            }
        }
    }
    if (!m_updating) {
        compact();
    }
}

void Scheduler::unscheduleUpdate(const Node* target) {
    flagUpdates([target](const UpdateEntry& e) { return e.target == target; });
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    for (const std::vector<UpdateEntry>* list : {&m_updates, &m_pendingUpdates}) {
        for (const UpdateEntry& e : *list) {
            if (e.target == target && !e.removed) {
                return true;
            }
        }
    }
    return false;
}

void Scheduler::schedule(const Callback& callback, Node* target, float interval, unsigned repeat,
                         const std::string& key) {
    unschedule(key, target);
    TimerEntry entry{target, key, callback, std::max(0.0, static_cast<double>(interval)), 0.0, repeat, false};
    (m_updating ? m_pendingTimers : m_timers).push_back(std::move(entry));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    flagTimers([&](const TimerEntry& e) { return e.target == target && e.key == key; });
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    for (const std::vector<TimerEntry>* list : {&m_timers, &m_pendingTimers}) {
        for (const TimerEntry& e : *list) {
            if (e.target == target && e.key == key && !e.removed) {
                return true;
            }
        }
    }
    return false;
}

void Scheduler::unscheduleAllCallbacksForTarget(const Node* target) {
    flagTimers([target](const TimerEntry& e) { return e.target == target; });
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    unscheduleUpdate(target);
    unscheduleAllCallbacksForTarget(target);
}

void Scheduler::unscheduleAll() {
    flagUpdates([](const UpdateEntry&) { return true; });
    flagTimers([](const TimerEntry&) { return true; });
}

void Scheduler::compact() {
    std::erase_if(m_updates, [](const UpdateEntry& e) { return e.removed; });
    std::erase_if(m_timers, [](const TimerEntry& e) { return e.removed; });
    for (const UpdateEntry& e : m_pendingUpdates) {
        if (!e.removed) {
            insertUpdate(e.target, e.priority);
        }
    }
    m_pendingUpdates.clear();
    for (TimerEntry& e : m_pendingTimers) {
        if (!e.removed) {
            m_timers.push_back(std::move(e));
        }
    }
    m_pendingTimers.clear();
}

void Scheduler::update(float dt) {
    m_updating = true;
    // Indexes, not iterators: nothing is inserted into these vectors while m_updating is set, and a
    // removal only raises the flag, so every index stays valid through the callbacks.
    for (size_t i = 0; i < m_updates.size(); ++i) {
        if (m_updates[i].removed || !m_updates[i].target->isActive()) {
            continue;
        }
        Node* target = m_updates[i].target;
        // Held so a node that removes itself from the tree lives until its update returns.
        target->retain();
        target->update(dt);
        target->release();
    }
    for (size_t i = 0; i < m_timers.size(); ++i) {
        TimerEntry& timer = m_timers[i];
        if (timer.removed || (timer.target != nullptr && !timer.target->isActive())) {
            continue;
        }
        timer.elapsed += dt;
        if (!hasReached(timer.elapsed, timer.interval)) {
            continue;
        }
        const float sinceLast = static_cast<float>(timer.elapsed);
        // Keep the remainder so a periodic callback does not drift; a frame longer than the period
        // fires once and drops the backlog.
        timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
        if (timer.elapsed >= timer.interval) {
            timer.elapsed = 0.0;
        }
        if (timer.remaining != kRepeatForever) {
            if (timer.remaining == 0) {
                timer.removed = true;
            } else {
                --timer.remaining;
            }
        }
        // Entries are never erased during a frame, so the std::function outlives its own call even
        // when the callback unschedules or replaces itself.
        Node* target = timer.target;
        if (target != nullptr) {
            target->retain();
        }
        timer.callback(sinceLast);
        if (target != nullptr) {
            target->release();
        }
    }
    m_updating = false;
    compact();
}

} // namespace eng
