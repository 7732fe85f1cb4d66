// Compositing kept pictures into a software screen by runs.
#include "hosts/desktop/SpriteRuns.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop {

namespace {
// Source-over of pixels whose alpha is neither 0 nor 255 (see blendPixel).
inline uint32_t blendSoft(uint32_t source, uint32_t destination) {
    const uint32_t a = source >> 24;
    const uint32_t rest = 255 - a;
    const uint32_t redBlue =
        (((source & 0xFF00FFu) * a >> 8) & 0xFF00FFu) + (((destination & 0xFF00FFu) * rest >> 8) & 0xFF00FFu);
    const uint32_t green = (((source >> 8) & 0xFFu) * a >> 8) + (((destination >> 8) & 0xFFu) * rest >> 8);
    const uint32_t alpha = (a * 255u >> 8) + ((destination >> 24) * rest >> 8);
    return redBlue | green << 8 | alpha << 24;
}

// Source-over as SDL's software renderer blends a picture with per-pixel alpha and no colour or alpha
// modulation: each term scaled by 1/256 and truncated before they are added, the alpha channel's
// source term weighted by 255 (what SDL's 64-bit x86 blitter computes, checked by matchesSdl). No
// channel's sum passes 254, so two channels share each multiplication.
inline uint32_t blendPixel(uint32_t source, uint32_t destination) {
    const uint32_t a = source >> 24;
    return a == 0 ? destination : a == 255 ? source : blendSoft(source, destination);
}

// A run of pixels of any alpha, four at a time where the processor has SSE2: each channel widened to
// 16 bits, multiplied, shifted and added as in blendSoft, then clear pixels keep the destination and
// opaque ones take the source, as blendPixel does.
void blendRun(const uint32_t* in, uint32_t* out, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i all = _mm_set1_epi16(255);
    const __m128i opaque = _mm_set1_epi32(255);
    // The alpha lane of each pixel takes 255 in place of the pixel's alpha.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto half = [&](__m128i s16, __m128i d16) {
        // Each pixel's alpha into all four of its lanes.
        __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
        a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i rest = _mm_sub_epi16(all, a);
        const __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, all));
        const __m128i sourceTerm = _mm_srli_epi16(_mm_mullo_epi16(s16, weight), 8);
        const __m128i destinationTerm = _mm_srli_epi16(_mm_mullo_epi16(d16, rest), 8);
        return _mm_add_epi16(sourceTerm, destinationTerm);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i low = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        const __m128i blended = _mm_packus_epi16(low, high);
        const __m128i alpha = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const __m128i solid = _mm_cmpeq_epi32(alpha, opaque);
        const __m128i soft = _mm_andnot_si128(_mm_or_si128(clear, solid), blended);
        const __m128i result =
            _mm_or_si128(soft, _mm_or_si128(_mm_and_si128(solid, s), _mm_and_si128(clear, d)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), result);
    }
#endif
    for (; i < count; ++i) {
        out[i] = blendPixel(in[i], out[i]);
    }
}
} // namespace

SpriteRuns::SpriteRuns(const uint32_t* pixels, int width, int height, int pitch)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_pitch((m_width + 3) & ~3) {
    const size_t size = static_cast<size_t>(m_pitch) * static_cast<size_t>(m_height);
    m_pixels.assign(size, 0);
    m_rowStart.reserve(static_cast<size_t>(m_height) + 1);
    for (int y = 0; y < m_height; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(m_pitch);
        std::copy(row, row + m_width, m_pixels.begin() + static_cast<ptrdiff_t>(at));
        m_rowStart.push_back(m_runs.size());
        // Short runs cost more to start than to blend: a row is cut only at clear gaps of
        // kClearGap pixels or more, and only opaque stretches of kOpaqueRun or more are copied whole;
        // the rest is blended, clear and opaque pixels included.
        int x = 0;
        while (x < m_width) {
            if ((row[x] >> 24) == 0) {
                ++x;
                continue;
            }
            int end = x; // one past the last inked pixel of this stretch
            for (int gap = 0, i = x; i < m_width && gap < kClearGap; ++i) {
                gap = (row[i] >> 24) == 0 ? gap + 1 : 0;
                if (gap == 0) {
                    end = i + 1;
                }
            }
            int mixedStart = x;
            for (int i = x; i < end;) {
                if ((row[i] >> 24) != 255) {
                    ++i;
                    continue;
                }
                int j = i;
                while (j < end && (row[j] >> 24) == 255) {
                    ++j;
                }
                if (j - i >= kOpaqueRun) {
                    if (i > mixedStart) {
                        m_runs.push_back(Run{mixedStart, i - mixedStart, false});
                    }
                    m_runs.push_back(Run{i, j - i, true});
                    mixedStart = j;
                }
                i = j;
            }
            if (end > mixedStart) {
                m_runs.push_back(Run{mixedStart, end - mixedStart, false});
            }
            x = end;
        }
    }
    m_rowStart.push_back(m_runs.size());
}

template <class Draw>
void SpriteRuns::eachRun(SDL_Surface* target, int x, int y, const SDL_Rect& clip, Draw draw) const {
    const int left = std::max({clip.x, 0, x});
    const int right = std::min({clip.x + clip.w, target->w, x + m_width});
    const int top = std::max({clip.y, 0, y});
    const int bottom = std::min({clip.y + clip.h, target->h, y + m_height});
    if (left >= right || top >= bottom) {
        return;
    }
    // How far a run may reach past its end, staying on the screen and in the clip.
    const int edge = std::min({clip.x + clip.w, target->w, x + m_pitch}) - x;
    auto* base = static_cast<uint8_t*>(target->pixels);
    for (int ty = top; ty < bottom; ++ty) {
        const auto row = static_cast<size_t>(ty - y);
        auto* out = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(ty) * target->pitch) + x;
        if (ty + kRowsAhead < bottom) {
            // The pictures drawn in a frame are far more than the caches hold, and the processor does
            // not see a picture's next rows coming: fetching them a few rows ahead, the picture's and
            // the screen's, saves a fifth of a crowded frame.
            const uint32_t* picture = m_pixels.data() + (row + kRowsAhead) * static_cast<size_t>(m_pitch);
            const uint8_t* screen = base + static_cast<ptrdiff_t>(ty + kRowsAhead) * target->pitch;
            for (int px = 0; px < m_width; px += 16) {
                __builtin_prefetch(picture + px);
            }
            for (int px = left & ~15; px < right; px += 16) {
                __builtin_prefetch(screen + static_cast<ptrdiff_t>(px) * 4, 1);
            }
        }
        const size_t last = m_rowStart[row + 1];
        for (size_t r = m_rowStart[row]; r < last; ++r) {
            const Run& run = m_runs[r];
            const int from = std::max(run.x, left - x);
            const int to = std::min(run.x + run.length, right - x);
            if (from < to) {
                // Only over clear pixels: up to the next run or into the row's padding.
                const int reach = r + 1 < last ? std::min(edge, m_runs[r + 1].x) : edge;
                draw(run, row * static_cast<size_t>(m_pitch) + static_cast<size_t>(from), out + from,
                     to - from, reach - from);
            }
        }
    }
}

namespace {
// A run drawn four pixels at a time where it may reach as far over clear pixels (a gap or the row's
// padding), which neither blending nor adding changes.
int wholeFours(int count, int room) {
    const int rounded = (count + 3) & ~3;
    return rounded <= room ? rounded : count;
}
} // namespace

void SpriteRuns::blendInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip) const {
    eachRun(target, x, y, clip, [this](const Run& run, size_t at, uint32_t* out, int count, int room) {
        if (run.opaque) {
            std::memcpy(out, m_pixels.data() + at, static_cast<size_t>(count) * sizeof(uint32_t));
        } else {
            blendRun(m_pixels.data() + at, out, wholeFours(count, room));
        }
    });
}

void SpriteRuns::addInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip) const {
    if (m_added.empty()) {
        // SDL adds a colour times its alpha over 255, truncated; an opaque colour as it is.
        m_added.resize(m_pixels.size());
        for (size_t i = 0; i < m_pixels.size(); ++i) {
            const uint32_t p = m_pixels[i];
            const uint32_t a = p >> 24;
            uint32_t added = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t c = (p >> shift) & 0xFFu;
                added |= (a == 255 ? c : c * a / 255) << shift;
            }
            m_added[i] = added;
        }
    }
    eachRun(target, x, y, clip, [this](const Run&, size_t at, uint32_t* out, int count, int room) {
        const uint32_t* in = m_added.data() + at;
        count = wholeFours(count, room);
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= count; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_adds_epu8(d, s));
        }
#endif
        for (; i < count; ++i) {
            uint32_t sum = out[i] & 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                sum |= std::min(255u, ((out[i] >> shift) & 0xFFu) + ((in[i] >> shift) & 0xFFu)) << shift;
            }
            out[i] = sum;
        }
    });
}

bool SpriteRuns::matchesSdl(Uint32 format, SDL_BlendMode mode) {
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) ||
        (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD)) {
        return false;
    }
    // Every alpha, clear and opaque pixels among soft ones, against a spread of colours.
    constexpr int kSide = 256;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* destination = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
    bool same = source != nullptr && destination != nullptr;
    std::vector<uint32_t> before;
    if (same) {
        uint32_t seed = 2463534242u;
        auto next = [&seed] {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            return seed;
        };
        for (int y = 0; y < kSide; ++y) {
            auto* s = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(source->pixels) + y * source->pitch);
            auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(destination->pixels) +
                                                  y * destination->pitch);
            for (int x = 0; x < kSide; ++x) {
                s[x] = (static_cast<uint32_t>(x * 7 + y * 13) & 0xFFu) << 24 | (next() & 0xFFFFFFu);
                d[x] = next();
                before.push_back(d[x]);
            }
        }
        SDL_SetSurfaceBlendMode(source, mode);
        same = SDL_BlitSurface(source, nullptr, destination, nullptr) == 0;
    }
    if (same) {
        // The same pixels through the runs, as pictures are drawn, into a copy of the destination.
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
        same = ours != nullptr && ours->pitch == kSide * 4;
        if (same) {
            std::memcpy(ours->pixels, before.data(), before.size() * sizeof(uint32_t));
            const SpriteRuns runs(static_cast<const uint32_t*>(source->pixels), kSide, kSide,
                                  source->pitch / 4);
            if (mode == SDL_BLENDMODE_ADD) {
                runs.addInto(ours, 0, 0, SDL_Rect{0, 0, kSide, kSide});
            } else {
                runs.blendInto(ours, 0, 0, SDL_Rect{0, 0, kSide, kSide});
            }
            for (int y = 0; same && y < kSide; ++y) {
                const auto* d = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(destination->pixels) +
                                                                  y * destination->pitch);
                const uint32_t* o = static_cast<const uint32_t*>(ours->pixels) + y * kSide;
                same = std::equal(o, o + kSide, d);
            }
        }
        SDL_FreeSurface(ours);
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(destination);
    return same;
}

} // namespace desktop
