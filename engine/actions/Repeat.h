// Runs one action a number of times.
#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// Runs the inner action `times` times in a row on the same node, restarting it each time with the
/// time left over from the previous run.
class Repeat : public Action {
public:
    /// A new autoreleased repeat; nullptr (logged) for a null action.
    static Repeat* create(Action* action, unsigned times);
    ~Repeat() override;

    /// Rewinds the count.
    void startWithTarget(Node* target) override;
    /// Stops the run in progress.
    void stop() override;
    /// Steps the inner action, restarting it as it finishes.
    float step(float dt) override;

protected:
    /// Count that never runs out (the endless repeat).
    static constexpr unsigned kForever = ~0u;
    /// Takes a reference to the inner action; false for a null one.
    bool initWithAction(Action* action, unsigned times);

private:
    Action* m_inner = nullptr; // retained
    unsigned m_times = 0;
    unsigned m_count = 0;
    bool m_innerStarted = false;
};

} // namespace eng
