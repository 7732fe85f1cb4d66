// Runs actions one after another.
#pragma once

#include "engine/actions/Action.h"

#include <type_traits>
#include <vector>

namespace eng {

/// Runs its actions in order on the same node. Each starts when the one before finishes, in the same
/// frame, with the time left over from it; instant actions in a row all happen in that frame.
class Sequence : public Action {
public:
    /// A new autoreleased sequence of the given actions; null entries are skipped, so
    /// `Sequence::create(a, b, nullptr)` works too.
    template <typename... Actions>
    requires(std::is_convertible_v<Actions, Action*>&&...) static Sequence* create(Actions... actions) {
        return createWithVector(std::vector<Action*>{static_cast<Action*>(actions)...});
    }
    /// A new autoreleased sequence of the actions in the vector (null entries skipped).
    static Sequence* createWithVector(const std::vector<Action*>& actions);
    ~Sequence() override;

    /// Rewinds to the first action.
    void startWithTarget(Node* target) override;
    /// Stops the action in progress.
    void stop() override;
    /// Steps the current action and moves on as actions finish.
    float step(float dt) override;

private:
    std::vector<Action*> m_actions; // retained
    size_t m_index = 0;
    bool m_currentStarted = false;
};

} // namespace eng
