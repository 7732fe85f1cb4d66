// The per-frame clock of nodes: their update() calls and their timed callbacks, run by the director
// at the start of every frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

/// Runs node updates (by priority, then order scheduled) and then timed callbacks (in order
/// scheduled). Work of an inactive node (not running, or paused) waits. Schedules made during a
/// frame start with the next one; schedules removed during a frame stop at once.
class Scheduler {
public:
    /// Repeat count meaning "until unscheduled".
    static constexpr unsigned kRepeatForever = ~0u;
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls target->update(dt) once per frame; scheduling again only changes the priority.
    void scheduleUpdate(Node* target, int priority);
    /// Stops the target's update calls.
    void unscheduleUpdate(const Node* target);
    /// True when the target's update is scheduled.
    bool isUpdateScheduled(const Node* target) const;
    /// Calls `callback(elapsed)` every `interval` seconds (0: every frame), `repeat` more times after
    /// the first (kRepeatForever: no end). `target` may be null (never paused). The same key and
    /// target replaces the earlier schedule.
    void schedule(const Callback& callback, Node* target, float interval, unsigned repeat,
                  const std::string& key);
    /// Stops the callback with the key and target.
    void unschedule(const std::string& key, const Node* target);
    /// True when a callback with the key and target is scheduled.
    bool isScheduled(const std::string& key, const Node* target) const;
    /// Stops every callback of the target (not its update).
    void unscheduleAllCallbacksForTarget(const Node* target);
    /// Stops the target's update and every callback of it.
    void unscheduleAllForTarget(const Node* target);
    /// Forgets every schedule.
    void unscheduleAll();
    /// Runs one frame of `dt` seconds.
    void update(float dt);

private:
    struct UpdateEntry {
        Node* target;
        int priority;
        bool removed;
    };
    struct TimerEntry {
        Node* target;
        std::string key;
        Callback callback;
        double interval;
        double elapsed;
        unsigned remaining;
        bool removed;
    };
    void insertUpdate(Node* target, int priority);
    // Flags (never erases, so a running frame keeps its indexes) every entry the predicate picks,
    // scheduled or pending; sweeps at once when no frame is running.
    template <typename Pred> void flagUpdates(Pred pick);
    template <typename Pred> void flagTimers(Pred pick);
    void compact();

    std::vector<UpdateEntry> m_updates; // sorted by priority, stable
    std::vector<TimerEntry> m_timers;
    std::vector<UpdateEntry> m_pendingUpdates;
    std::vector<TimerEntry> m_pendingTimers;
    bool m_updating = false;
};

} // namespace eng
