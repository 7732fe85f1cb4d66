// A small stereo room (parallel damped combs into series all-passes) that gives the music some air.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

class Reverb {
public:
    /// A room whose tail lasts about decaySeconds and whose highs fade by damping (0 bright .. 1 dull).
    Reverb(float decaySeconds, float damping);

    /// Feeds one mono sample in and returns the left and right room sound.
    void process(float in, float& left, float& right);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t index = 0;
        float feedback = 0.0f;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t index = 0;
    };

    float comb(Comb& c, float in);
    static float allPass(AllPass& a, float in);

    std::vector<Comb> m_left, m_right;
    std::vector<AllPass> m_leftPasses, m_rightPasses;
    float m_damping;
};

} // namespace soundgen
