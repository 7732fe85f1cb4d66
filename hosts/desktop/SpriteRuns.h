// A kept picture's pixels as runs, for compositing straight into the software renderer's screen:
// clear pixels are skipped, opaque runs copied whole, and only the soft edges blended.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace desktop {

/// The pixels of a picture (ARGB8888, straight alpha) split per row into runs copied whole (long
/// opaque stretches) and runs blended (the rest), clear gaps skipped.
/// Drawing blends them source-over exactly as SDL's software blitter does on this machine (see
/// matchesSdl), several times faster, since SDL blends even the opaque pixels one at a time.
class SpriteRuns {
public:
    /// Takes `width` x `height` pixels, rows `pitch` pixels apart.
    SpriteRuns(const uint32_t* pixels, int width, int height, int pitch);

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The pixels as taken, rows `pitch()` pixels apart.
    const uint32_t* pixels() const { return m_pixels.data(); }
    int pitch() const { return m_pitch; }

    /// Draws the picture with its top-left at (x, y) into a 32-bit surface, only inside `clip`.
    void blendInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip) const;
    /// The same, added as a glow is: each colour times its alpha added to the surface's, which keeps
    /// its alpha.
    void addInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip) const;

    /// True when drawing through runs gives the very pixels SDL's own blit gives into a surface of this
    /// pixel format, checked on every alpha over a spread of colours (SDL picks its blitter by what
    /// the processor has).
    static bool matchesSdl(Uint32 format, SDL_BlendMode mode = SDL_BLENDMODE_BLEND);

private:
    static constexpr int kClearGap = 8;
    static constexpr int kOpaqueRun = 16;
    static constexpr int kRowsAhead = 4;
    struct Run {
        int x = 0;
        int length = 0;
        bool opaque = false;
    };
    int m_width = 0;
    int m_height = 0;
    // Rows are padded with clear pixels to a whole number of four, so that a blended run can always
    // be drawn four pixels at a time: a clear pixel leaves the screen as it is.
    int m_pitch = 0;
    std::vector<uint32_t> m_pixels;
    std::vector<Run> m_runs;
    std::vector<size_t> m_rowStart;        // runs of row y: m_rowStart[y] .. m_rowStart[y + 1]
    mutable std::vector<uint32_t> m_added; // what a glow adds, alpha 0; made when first added

    template <class Draw>
    void eachRun(SDL_Surface* target, int x, int y, const SDL_Rect& clip, Draw draw) const;
};

} // namespace desktop
