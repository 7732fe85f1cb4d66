// RIFF/WAVE with one fmt chunk and one data chunk, little-endian, no extra chunks.
#include "tools/soundgen/WavWriter.h"

#include "tools/soundgen/Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {

namespace {

// Low byte goes first whatever the host's byte order, so 0x1234 is stored as 34 12; bits above 15
// are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Copies exactly four bytes without the terminating null, which is why "fmt " carries a trailing
// space.
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

bool WavWriter::write(const std::string& path, const Signal& signal) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 gives 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);  // bytes per frame
    put16(out, 16); // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : signal.samples()) {
        // Clamping first keeps the result within 16 bits: 1.0 gives 32767, -1.0 gives -32767 and
        // 0.5 rounds to 16384.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A failed open leaves the stream failed through the write, so this one test reports it too.
    return static_cast<bool>(file);
}

} // namespace soundgen
