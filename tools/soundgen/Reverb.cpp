// Comb lengths are mutually prime-ish sample counts so their echoes never line up into a buzz; the
// right channel's are a little longer, which is what makes the room sound wide.
#include "tools/soundgen/Reverb.h"

#include "tools/soundgen/Signal.h"

#include <cmath>

namespace soundgen {

namespace {

constexpr std::size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::size_t kAllPassLengths[] = {556, 441, 341};
constexpr std::size_t kStereoSpread = 23;

} // namespace

Reverb::Reverb(float decaySeconds, float damping) : m_damping(damping) {
    for (int side = 0; side < 2; ++side) {
        std::vector<Comb>& combs = side == 0 ? m_left : m_right;
        std::vector<AllPass>& passes = side == 0 ? m_leftPasses : m_rightPasses;
        for (std::size_t length : kCombLengths) {
            Comb c;
            c.line.assign(length + side * kStereoSpread, 0.0f);
            // Feedback that falls by 60 dB in decaySeconds for this comb's loop time.
            float loopSeconds = static_cast<float>(c.line.size()) / kSampleRate;
            c.feedback = std::pow(0.001f, loopSeconds / decaySeconds);
            combs.push_back(std::move(c));
        }
        for (std::size_t length : kAllPassLengths) {
            AllPass a;
            a.line.assign(length + side * kStereoSpread, 0.0f);
            passes.push_back(std::move(a));
        }
    }
}

float Reverb::comb(Comb& c, float in) {
    float out = c.line[c.index];
    c.store = out * (1.0f - m_damping) + c.store * m_damping;
    c.line[c.index] = in + c.store * c.feedback;
    c.index = (c.index + 1) % c.line.size();
    return out;
}

float Reverb::allPass(AllPass& a, float in) {
    float delayed = a.line[a.index];
    float out = delayed - in;
    a.line[a.index] = in + delayed * 0.5f;
    a.index = (a.index + 1) % a.line.size();
    return out;
}

void Reverb::process(float in, float& left, float& right) {
    float l = 0.0f;
    float r = 0.0f;
    for (Comb& c : m_left) {
        l += comb(c, in);
    }
    for (Comb& c : m_right) {
        r += comb(c, in);
    }
    for (AllPass& a : m_leftPasses) {
        l = allPass(a, l);
    }
    for (AllPass& a : m_rightPasses) {
        r = allPass(a, r);
    }
    left = l * 0.12f;
    right = r * 0.12f;
}

} // namespace soundgen
