// Runs one action over and over: idle bobbing, blinking, turning wheels.
#pragma once

#include "engine/actions/Repeat.h"

namespace eng {

/// Runs the inner action again each time it finishes, until stopped; never done. An inner action of
/// no duration runs once per frame.
class RepeatForever : public Repeat {
public:
    /// A new autoreleased endless repeat; nullptr (logged) for a null action.
    static RepeatForever* create(Action* action);
    /// Always false.
    bool isDone() const override { return false; }

private:
    bool initForever(Action* action) { return initWithAction(action, kForever); }
};

} // namespace eng
