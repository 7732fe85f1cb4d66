// Writes a mono effect as a 16-bit PCM WAV file, the plainest format every mixer loads.
#pragma once

#include <string>

namespace soundgen {

class Signal;

class WavWriter {
public:
    /// Writes signal (clamped to -1..1) to path as 16-bit mono PCM at kSampleRate; false when the
    /// file cannot be written.
    static bool write(const std::string& path, const Signal& signal);
};

} // namespace soundgen
