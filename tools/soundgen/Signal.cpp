// Mixing, levelling and edge shaping of mono sample runs.
#include "tools/soundgen/Signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Changes and measures runs of samples in place: adding one run to another, setting a level,
// shaping the ends. Times in seconds become sample counts through kSampleRate, rounded here but
// truncated in the fades and the trim. Mixing can lengthen a signal while fadeOut and trimTail can
// shorten it, so a size read before those calls may no longer hold.
Signal Signal::ofSeconds(float seconds) {
    return Signal(static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * kSampleRate)));
}

void Signal::mix(const Signal& other, std::size_t offset, float gain) {
    if (offset + other.size() > m_samples.size()) {
        m_samples.resize(offset + other.size(), 0.0f);
    }
    for (std::size_t i = 0; i < other.size(); ++i) {
        m_samples[offset + i] += other[i] * gain;
    }
}

float Signal::peak() const {
    float p = 0.0f;
    for (float s : m_samples) {
        p = std::max(p, std::fabs(s));
    }
    return p;
}

void Signal::normalise(float target) {
    float p = peak();
    // Silence has a peak of 0, and target / p would divide by it.
    if (p > 0.0f) {
        scale(target / p);
    }
}

void Signal::scale(float gain) {
    for (float& s : m_samples) {
        s *= gain;
    }
}

void Signal::fadeEdges(float fadeIn, float fadeOut) {
    // Each ramp gets at most half the samples, so the two never overlap: in a run of 100, a ramp
    // of 80 becomes 50.
    const std::size_t half = m_samples.size() / 2;
    const std::size_t in = std::min(half, static_cast<std::size_t>(fadeIn * kSampleRate));
    const std::size_t out = std::min(half, static_cast<std::size_t>(fadeOut * kSampleRate));
    for (std::size_t i = 0; i < in; ++i) {
        m_samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        m_samples[m_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void Signal::fadeOut(float fromSeconds, float toSeconds) {
    const std::size_t from = static_cast<std::size_t>(fromSeconds * kSampleRate);
    const std::size_t to = static_cast<std::size_t>(toSeconds * kSampleRate);
    // Sizes are unsigned, so to must exceed from or the divisor below would be zero or wrap round.
    if (from >= m_samples.size() || to <= from) {
        return;
    }
    m_samples.resize(std::min(to, m_samples.size()));
    for (std::size_t i = from; i < m_samples.size(); ++i) {
        m_samples[i] *= static_cast<float>(to - i) / static_cast<float>(to - from);
    }
}

void Signal::trimTail(float threshold, float minSeconds) {
    std::size_t keep = std::min(m_samples.size(), static_cast<std::size_t>(minSeconds * kSampleRate));
    std::size_t end = m_samples.size();
    while (end > keep && std::fabs(m_samples[end - 1]) < threshold) {
        --end;
    }
    m_samples.resize(end);
}

} // namespace soundgen
