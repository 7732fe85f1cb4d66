// Encodes a stereo music loop as an MP3 file with the encoder's gapless tag, so a decoder that reads
// the tag (mpg123, which the desktop mixer uses) loops it without a gap.
#pragma once

#include <string>

namespace soundgen {

class Signal;

class Mp3Writer {
public:
    /// Encodes left and right (equal lengths, -1..1, kSampleRate) at a constant 160 kbit/s joint stereo
    /// and writes them to path; false, with a message on stderr, when encoding or writing fails.
    static bool write(const std::string& path, const Signal& left, const Signal& right);
};

} // namespace soundgen
