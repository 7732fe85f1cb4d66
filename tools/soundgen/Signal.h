// A mono run of float samples (nominally -1..1) at a fixed sample rate: what every effect, voice and
// drum hit of the synthesiser renders into before it is mixed or written.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

/// The one sample rate of every generated file (CD rate, which every mixer plays without resampling).
constexpr int kSampleRate = 44100;

class Signal {
public:
    Signal() = default;
    /// A silent signal of the given length in samples.
    explicit Signal(std::size_t length) : m_samples(length, 0.0f) {}
    /// A silent signal long enough for seconds of sound (rounded to the nearest sample).
    static Signal ofSeconds(float seconds);

    /// Number of samples.
    std::size_t size() const { return m_samples.size(); }
    /// Length in seconds.
    float seconds() const { return static_cast<float>(m_samples.size()) / kSampleRate; }
    float& operator[](std::size_t i) { return m_samples[i]; }
    float operator[](std::size_t i) const { return m_samples[i]; }
    const std::vector<float>& samples() const { return m_samples; }

    /// Adds other times gain starting at sample offset, growing this signal when other runs past its end.
    void mix(const Signal& other, std::size_t offset, float gain = 1.0f);
    /// Largest absolute sample value (0 for an empty signal).
    float peak() const;
    /// Scales every sample so that the peak becomes target; a silent signal stays silent.
    void normalise(float target);
    /// Multiplies every sample by gain.
    void scale(float gain);
    /// Ramps the first fadeIn and the last fadeOut seconds linearly from and to silence, so no file
    /// starts or ends with a click.
    void fadeEdges(float fadeIn, float fadeOut);
    /// Fades linearly to silence between fromSeconds and toSeconds and ends the signal there
    /// (nothing when it is already shorter than fromSeconds).
    void fadeOut(float fromSeconds, float toSeconds);
    /// Drops trailing samples quieter than threshold, keeping at least minSeconds.
    void trimTail(float threshold, float minSeconds);

private:
    std::vector<float> m_samples;
};

} // namespace soundgen
