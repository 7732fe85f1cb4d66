// Frame-exact time keeping for actions and schedules: elapsed time is summed in double and a duration
// counts as reached within a tiny tolerance, so a 0.2 s action at 60 frames per second ends on frame 12
// whatever rounding 1/60 met on the way.
#pragma once

namespace eng {

/// True when `elapsed` seconds have reached `duration` seconds. The tolerance is far below a frame and
/// only absorbs the rounding of float frame times.
inline bool hasReached(double elapsed, double duration) {
    return elapsed >= duration - (duration * 1e-5 + 1e-7);
}

} // namespace eng
