// Drawing the engine's commands on any SDL renderer, the software one included: pictures as copies
// (upright, turned or mirrored), and triangles through SDL_RenderGeometry for what a copy cannot draw:
// sheared pictures, corner colours, polygons and the fans of circular clips.
#include "hosts/desktop/SdlRenderSink.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SinkGeometry.h"
#include "engine/text/TextLayout.h"
#include "engine/textures/GeometryStrings.h"
#include "engine/textures/PictureCheck.h"
#include "hosts/desktop/FontLibrary.h"
#include "hosts/desktop/PlaceholderStyle.h"
#include "hosts/desktop/PngFile.h"
#include "hosts/desktop/ResourceFile.h"
#include "hosts/desktop/SpriteRuns.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace desktop {

namespace {
constexpr float kPi = 3.14159265358979f;
// Corners are numbered top left, top right, bottom left, bottom right, as drawPicture and drawRect
// list them. The triangles 0-1-2 and 2-1-3 share the diagonal from corner 1 to corner 2, so
// corners listed in running order round the outline would leave part of the quad uncovered.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
constexpr float kPlaceholderOutlinePixels = 2.0f;

// Additive still weights the source by its alpha in SDL, so fading an additive picture through its
// alpha works as it does for a blended one. Anything other than Additive becomes ordinary alpha
// blending.
SDL_BlendMode toSdl(eng::BlendFunc blend) {
    return blend == eng::BlendFunc::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color toSdl(const eng::Color4B& c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// Product of two channels with 255 standing for one, rounded to the nearest value. Adding 127
// before the division keeps 255 neutral: 255 and 77 give (19635 + 127) / 255 = 77, and 200 with
// 128 gives 25727 / 255 = 100.
uint8_t modulate(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

SDL_FPoint apply(const eng::AffineTransform& t, float x, float y) {
    const eng::Vec2 p = t.apply(eng::Vec2(x, y));
    return SDL_FPoint{p.x, p.y};
}

bool finite(const SDL_FPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool finiteVec(const eng::Vec2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

SDL_FPoint toSdl(const eng::Vec2& p) {
    return SDL_FPoint{p.x, p.y};
}

SDL_Vertex vertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0}) {
    return SDL_Vertex{p, c, uv};
}

// Takes the pointer by reference and nulls it, so a field that is destroyed and then found again
// by a later check reads as "no texture" instead of dangling.
void destroy(SDL_Texture*& texture) {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
}

// The part of a convex outline inside the box (0, 0) .. (w, h) (Sutherland-Hodgman, one edge at a time).
std::vector<eng::Vec2> clipToBox(std::vector<eng::Vec2> outline, float w, float h) {
    // Cuts by one edge: corners inside are kept in order, and where a side passes from one half to
    // the other the crossing point is added. An outline already cut to nothing passes through
    // unchanged, since the loop then never runs and the modulo by its size is not reached.
    auto cut = [&outline](auto inside, auto cross) {
        std::vector<eng::Vec2> kept;
        for (size_t i = 0; i < outline.size(); ++i) {
            const eng::Vec2 a = outline[i];
            const eng::Vec2 b = outline[(i + 1) % outline.size()];
            if (inside(a)) {
                kept.push_back(a);
            }
            if (inside(a) != inside(b)) {
                kept.push_back(cross(a, b));
            }
        }
        outline = std::move(kept);
    };
    // The crossing takes the edge's own x exactly and works out only y, so rounding cannot push it
    // past the box. From (-10, 0) to (30, 20) at x = 0, y is 0 + 20 * 10 / 40 = 5. The divisor is
    // not zero, because cut asks for a crossing only when the two ends lie on different sides.
    auto atX = [](float x) {
        return [x](eng::Vec2 a, eng::Vec2 b) {
            return eng::Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
        };
    };
    auto atY = [](float y) {
        return [y](eng::Vec2 a, eng::Vec2 b) {
            return eng::Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
        };
    };
    cut([](eng::Vec2 p) { return p.x >= 0; }, atX(0));
    cut([w](eng::Vec2 p) { return p.x <= w; }, atX(w));
    cut([](eng::Vec2 p) { return p.y >= 0; }, atY(0));
    cut([h](eng::Vec2 p) { return p.y <= h; }, atY(h));
    return outline;
}

} // namespace

// The renderer is borrowed: nothing here destroys it. The same font library goes to the metrics
// and to the drawing, so lines are measured with the fonts that draw them.
SdlRenderSink::SdlRenderSink(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, SDL_Surface* screen)
    : NestedRenderSink("SdlRenderSink"), m_renderer(renderer), m_fonts(fonts), m_metrics(fonts),
      m_givenScreen(screen) {
    SDL_RendererInfo info{};
    // When the renderer cannot describe itself it counts as not software, which turns off the kept
    // pictures and the direct writes into screen pixels, and everything goes through SDL's own
    // calls.
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// SDL textures belong to their renderer and die with it, so this sink has to be destroyed while
// the renderer still exists. Entries remembered as failed hold a null texture, which destroy()
// skips.
SdlRenderSink::~SdlRenderSink() {
    for (auto& [path, picture] : m_pictures) {
        destroy(picture.texture);
    }
    for (auto& [id, target] : m_targets) {
        destroy(target.texture);
    }
    for (auto& [key, text] : m_texts) {
        destroy(text.picture.texture);
    }
    for (Scratch& scratch : m_scratch) {
        destroy(scratch.texture);
    }
    for (auto& [key, scaled] : m_scaled) {
        destroy(scaled.texture);
    }
    destroy(m_maskResult);
}

// ---- surfaces: the screen, render targets and the layers clips draw into ----

void SdlRenderSink::bindSurface(const Surface& surface) {
    // The target comes first because SDL's clip rectangle applies to whatever target is bound when
    // it is set. In the other order the rectangle would land on the surface being left.
    SDL_SetRenderTarget(m_renderer, surface.texture);
    const bool empty = surface.clipRect && (surface.clipRect->w <= 0 || surface.clipRect->h <= 0);
    // SDL reads an empty clip rectangle as "no clipping"; draws are skipped instead (drawable()).
    SDL_RenderSetClipRect(m_renderer, surface.clipRect && !empty ? &*surface.clipRect : nullptr);
}

// Makes the surface current and binds it. Clearing ignores the clip rectangle in SDL, so a cleared
// layer is clear over its whole size even when the surface carries a clip.
void SdlRenderSink::pushSurface(Surface surface, bool clear, SDL_Color clearColor) {
    m_surfaces.push_back(surface);
    bindSurface(m_surfaces.back());
    if (clear) {
        // With blending off, the clear colour replaces what is there, alpha included. That is what
        // lets a layer start out fully transparent.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(m_renderer);
    }
}

void SdlRenderSink::popSurface() {
    // The bottom surface is the screen and stays until the next beginFrame, so surplus ends leave
    // something valid to draw on.
    if (m_surfaces.size() > 1) {
        m_surfaces.pop_back();
        bindSurface(m_surfaces.back());
    }
}

// Asked before drawing, and needed for correctness: bindSurface gives SDL no clip at all for an
// empty rectangle, so a draw that skipped this test would cover the whole surface. It is also
// false before the first beginFrame, when there is no surface whose transform could be read.
bool SdlRenderSink::drawable() const {
    if (m_surfaces.empty()) {
        return false;
    }
    const std::optional<SDL_Rect>& clip = m_surfaces.back().clipRect;
    return !(clip && (clip->w <= 0 || clip->h <= 0));
}

// Hands out a layer of exactly this size, reusing a free one before making another, and marks it
// as taken until releaseScratch or the next frame. Its pixels are whatever the last user left, so
// callers push it with a clear. Null when SDL cannot make one.
SDL_Texture* SdlRenderSink::scratchTexture(int width, int height) {
    for (Scratch& scratch : m_scratch) {
        if (!scratch.inUse && scratch.width == width && scratch.height == height) {
            scratch.inUse = true;
            return scratch.texture;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        eng::log("SdlRenderSink: no %dx%d layer for a clip (%s), its content is drawn unclipped", width,
                 height, SDL_GetError());
        return nullptr;
    }
    m_scratch.push_back(Scratch{texture, width, height, true});
    return texture;
}

// A null or unknown texture matches nothing, so endClip can pass both of a clip's layers without
// knowing which of them it used.
void SdlRenderSink::releaseScratch(SDL_Texture* texture) {
    for (Scratch& scratch : m_scratch) {
        if (scratch.texture == texture) {
            scratch.inUse = false;
        }
    }
}

// ---- frame ----

void SdlRenderSink::beginFrame(const eng::FrameInfo& frame) {
    // Everything an earlier frame may have left open (clips, targets, borrowed layers) is dropped
    // here, so a frame that was cut short does not leak its nesting into this one.
    m_frame = frame;
    ++m_frameCount;
    m_placeholders = 0;
    m_clips.clear();
    resetTargets();
    for (Scratch& scratch : m_scratch) {
        scratch.inUse = false;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    m_screenPixels = nullptr;
    m_screenAdds = false;
    // Decides whether this frame may write kept pictures straight into the screen's memory. The
    // surface is fetched again every frame because resizing a window invalidates the old one. It
    // must match the output size, or positions would be off, and must not need locking, since
    // drawKept writes without a lock.
    if (m_software) {
        SDL_Window* window = SDL_RenderGetWindow(m_renderer);
        SDL_Surface* pixels = window != nullptr ? SDL_GetWindowSurface(window) : m_givenScreen;
        if (pixels != nullptr && pixels->w == width && pixels->h == height && !SDL_MUSTLOCK(pixels)) {
            const Uint32 format = pixels->format->format;
            // matchesSdl is asked once per pixel format and both answers are remembered, so later
            // frames pay just a lookup.
            auto known = m_drawsLikeSdl.find(format);
            if (known == m_drawsLikeSdl.end()) {
                known =
                    m_drawsLikeSdl
                        .emplace(format, std::make_pair(SpriteRuns::matchesSdl(format, SDL_BLENDMODE_BLEND),
                                                        SpriteRuns::matchesSdl(format, SDL_BLENDMODE_ADD)))
                        .first;
            }
            m_screenPixels = known->second.first ? pixels : nullptr;
            // Additive writes also need the blended kind to match, because m_screenPixels is null
            // otherwise and drawKept tests it first.
            m_screenAdds = known->second.first && known->second.second;
        }
    }
    Surface screen;
    screen.width = width;
    screen.height = height;
    screen.toPixels = eng::framePixels(frame, m_placement);
    // The screen becomes the bottom surface. Its null texture means "the window itself" to
    // bindSurface, and is also how drawKept recognises that direct writes are possible.
    m_surfaces.clear();
    pushSurface(screen, true, m_clearColor);

    // Housekeeping runs once every kTextCacheFrames frames. Kept pictures and texts go when unused
    // that long, while a turned picture's first sighting is forgotten after more than two frames,
    // so an angle that comes back much later usually starts over as new.
    if (m_frameCount % kTextCacheFrames == 0) {
        dropScaled(kTextCacheFrames);
        std::erase_if(m_turnedSeen, [this](const auto& seen) { return m_frameCount - seen.second > 2; });
        eng::dropUnusedPictures(m_texts, m_frameCount, kTextCacheFrames,
                                [](TextPicture& text) { destroy(text.picture.texture); });
    }
}

// Closes what is still open, returns to the bare screen, takes a requested screenshot and then
// presents. The screenshot has to come before the present, since SDL leaves the back buffer's
// content undefined afterwards.
void SdlRenderSink::endFrame() {
    closeAllOpen();
    if (m_surfaces.empty()) {
        return; // endFrame without beginFrame
    }
    m_surfaces.resize(1);
    bindSurface(m_surfaces.back());
    if (!m_screenshotPath.empty()) {
        m_screenshotWritten = writeScreenshot(m_screenshotPath);
        // Clearing the path makes the request good for one frame, whether or not the file could be
        // written. The outcome stays in m_screenshotWritten.
        m_screenshotPath.clear();
    }
    SDL_RenderPresent(m_renderer);
}

bool SdlRenderSink::writeScreenshot(const std::string& path) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // RGB without alpha: a window's pixels carry no meaningful alpha, and a PNG with it would look empty.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (shot == nullptr) {
        eng::log("SdlRenderSink: screenshot %s: no %dx%d picture (%s)", path.c_str(), width, height,
                 SDL_GetError());
        return false;
    }
    // The pixels are read from the target bound at this moment, so endFrame binds the screen
    // first. Layers and render targets would otherwise end up in the file instead of the frame.
    bool ok =
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (!ok) {
        eng::log("SdlRenderSink: screenshot %s: the frame could not be read (%s)", path.c_str(),
                 SDL_GetError());
    } else if (!savePngFile(shot, path)) {
        eng::log("SdlRenderSink: screenshot %s: not written", path.c_str());
        ok = false;
    }
    // Both failures fall through to here instead of returning early, so the surface is freed on
    // every path once it exists.
    SDL_FreeSurface(shot);
    return ok;
}

// ---- pictures ----

const SdlRenderSink::Picture* SdlRenderSink::picture(const std::string& path) {
    auto it = m_pictures.find(path);
    if (it == m_pictures.end()) {
        Picture loaded;
        const std::string full = existingResourceFile(path);
        // The header is checked before SDL_image sees a byte: a file that claims a huge picture
        // would have it allocate and decode for as long as it takes.
        std::string bytes;
        const eng::PictureHeader header = full.empty() ? eng::PictureHeader{false, 0, 0, "no such file"}
                                                       : eng::readPictureFile(full, bytes);
        // SDL reads from this memory without copying it, so bytes must outlive the stream. A bad
        // header leaves the stream null, which skips the decoding and falls through to the same
        // "missing" entry as a failed decode.
        SDL_RWops* stream =
            header.ok ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr;
        if (SDL_Surface* surface = stream != nullptr ? IMG_LoadPNG_RW(stream) : nullptr) {
            // In the screen's own pixel order the software renderer copies with its fast blitters.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            loaded.texture = SDL_CreateTextureFromSurface(m_renderer, argb != nullptr ? argb : surface);
            loaded.width = surface->w;
            loaded.height = surface->h;
            // Marks a texture whose pixels and address stay the same until the sink is destroyed.
            // The kept copies are keyed by that address, so this must not be set for render
            // targets, which are redrawn, or for texts, whose textures are dropped and whose
            // addresses could come back for another line.
            loaded.stable = true;
            SDL_FreeSurface(argb);
            SDL_FreeSurface(surface);
        }
        if (stream != nullptr) {
            // IMG_LoadPNG_RW leaves the stream open, so it is closed here for the good and the
            // failed decode alike.
            SDL_RWclose(stream);
        }
        if (loaded.texture == nullptr) {
            // Remembered as missing: a placeholder every frame, one log line for the whole run.
            eng::log("SdlRenderSink: picture %s cannot be shown (%s), drawing a placeholder", path.c_str(),
                     header.ok ? IMG_GetError() : header.reason.c_str());
        }
        it = m_pictures.emplace(path, loaded).first;
    }
    return it->second.texture != nullptr ? &it->second : nullptr;
}

SDL_FPoint SdlRenderSink::toPixel(const eng::AffineTransform& local, const eng::Vec2& p) const {
    const eng::Vec2 q = m_surfaces.back().toPixels.concat(local).apply(p);
    return SDL_FPoint{q.x, q.y};
}

// Draws the source rectangle on the parallelogram given by three corners in surface pixels.
// copyPicture gets the first try because a copy is cheaper, and what it turns down goes to
// drawTextured as a quad.
void SdlRenderSink::drawPicture(const Picture& pic, const eng::Rect& src, SDL_FPoint topLeft,
                                SDL_FPoint topRight, SDL_FPoint bottomLeft, SDL_Color color,
                                eng::BlendFunc blend) {
    if (!finite(topLeft) || !finite(topRight) || !finite(bottomLeft)) {
        // A collapsed or broken transform (a scale of infinity, a NaN angle) draws nothing.
        return;
    }
    if (copyPicture(pic, src, topLeft, topRight, bottomLeft, color, blend)) {
        return;
    }
    const float pw = static_cast<float>(pic.width);
    const float ph = static_cast<float>(pic.height);
    // A frame rectangle reaching past its sheet would make SDL refuse the whole quad.
    auto uv = [&](float s, float t) {
        return SDL_FPoint{std::clamp((src.origin.x + s * src.size.width) / pw, 0.0f, 1.0f),
                          std::clamp((src.origin.y + t * src.size.height) / ph, 0.0f, 1.0f)};
    };
    // The fourth corner follows from the other three, as the quad is a parallelogram: corners (10,
    // 10), (30, 10) and (10, 50) give (30, 50).
    const SDL_FPoint bottomRight{topRight.x + bottomLeft.x - topLeft.x,
                                 topRight.y + bottomLeft.y - topLeft.y};
    const SDL_Vertex vertices[4] = {
        vertex(topLeft, color, uv(0, 0)),
        vertex(topRight, color, uv(1, 0)),
        vertex(bottomLeft, color, uv(0, 1)),
        vertex(bottomRight, color, uv(1, 1)),
    };
    drawTextured(pic.texture, vertices, blend);
}

// True means the picture is dealt with, which includes "there is nothing to see". False means
// nothing was drawn and the caller must use triangles. Returning false after a draw would show the
// picture twice.
bool SdlRenderSink::copyPicture(const Picture& pic, const eng::Rect& src, SDL_FPoint topLeft,
                                SDL_FPoint topRight, SDL_FPoint bottomLeft, SDL_Color color,
                                eng::BlendFunc blend) {
    // A copy takes whole texels inside the texture.
    const float x0 = src.getMinX();
    const float y0 = src.getMinY();
    const float x1 = src.getMaxX();
    const float y1 = src.getMaxY();
    // The last two tests are written as negated comparisons so that a NaN edge is refused too. A
    // rectangle past the sheet is left to the triangles, which clamp their texture coordinates.
    if (x0 != std::floor(x0) || y0 != std::floor(y0) || x1 != std::floor(x1) || y1 != std::floor(y1) ||
        x0 < 0 || y0 < 0 || x1 > static_cast<float>(pic.width) || y1 > static_cast<float>(pic.height) ||
        !(x1 > x0) || !(y1 > y0)) {
        return false;
    }
    const SDL_FPoint across{topRight.x - topLeft.x, topRight.y - topLeft.y};
    const SDL_FPoint down{bottomLeft.x - topLeft.x, bottomLeft.y - topLeft.y};
    const float w = std::hypot(across.x, across.y);
    const float h = std::hypot(down.x, down.y);
    // A side of zero length shows nothing and is finished. A side that is tiny but not zero is
    // handed to the triangles, as the copy is not used below kMinCopyPixels.
    if (!(w > kMinCopyPixels && h > kMinCopyPixels)) {
        return !(w > 0.0f && h > 0.0f);
    }
    // Skewed quads (a picture sheared by its parents) need the triangles.
    if (std::fabs(across.x * down.x + across.y * down.y) > kSkewTolerance * w * h) {
        return false;
    }
    // SDL turns the picture clockwise on screen and mirrors it before turning. A mirrored placement is
    // a flip top to bottom; half a turn with a flip is the opposite flip, with no turn at all.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    double angle = std::atan2(across.y, across.x) * 180.0 / kPi;
    if (std::fabs(std::fabs(angle) - 180.0) < kAngleTolerance) {
        angle = 0.0;
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    } else if (std::fabs(angle) < kAngleTolerance) {
        angle = 0.0;
    }
    // SDL turns a picture about the middle of its box when no centre is given. The unturned box is
    // therefore laid round the middle of the quad, and the turn brings its corners onto the quad's
    // corners.
    const SDL_FPoint centre{topLeft.x + (across.x + down.x) * 0.5f, topLeft.y + (across.y + down.y) * 0.5f};
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (angle == 0.0) {
        // Upright pictures cover the pixels whose centres they cover, as the triangles did; the copy
        // would otherwise truncate its corners.
        const float left = std::round(dst.x);
        const float top = std::round(dst.y);
        dst = SDL_FRect{left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
        if (dst.w <= 0.0f || dst.h <= 0.0f) {
            return true;
        }
    }
    const SDL_Rect source{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
    const SDL_Color white{255, 255, 255, 255};
    const bool plainColour = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    // A picture placed absurdly far or large (a runaway scale) is left to SDL, which clips it.
    const bool placeable = std::fabs(dst.x) < kMaxKeptPlace && std::fabs(dst.y) < kMaxKeptPlace &&
                           dst.w < kMaxKeptPlace && dst.h < kMaxKeptPlace;
    if (m_software && pic.stable && placeable) {
        if (angle == 0.0) {
            // Every upright picture is kept at its drawn size, only its inked part: the clear margins
            // of a unit's cell cost a blit as much as its picture does. A small tinted or faded one is
            // kept with its colour applied, since SDL's software blits that modulate are several
            // times slower than its plain ones.
            const long area = static_cast<long>(dst.w) * static_cast<long>(dst.h);
            const bool keepTint = !plainColour && area <= kMaxTintedPixels;
            // The colour goes either into the key or into the draw, with white in the other place,
            // or it would be applied twice. A large tinted picture thus shares one white copy
            // among all its colours, while a small one gets a copy for each colour.
            const ScaledKey key{
                pic.texture, source.x, source.y, source.w, source.h,
                dst.w,       dst.h,    0.0,      flip,     packColour(keepTint ? color : white)};
            // Null when the picture is too large to keep or its layer could not be made. The draw
            // then falls through to SDL's copy below, with the same box.
            if (ScaledPicture* kept = keptPicture(pic, key)) {
                drawKept(*kept, static_cast<int>(dst.x), static_cast<int>(dst.y), keepTint ? white : color,
                         blend);
                return true;
            }
        } else {
            // SDL turns a picture anew on every draw; one turned the same way as in a recent frame (a
            // beam, a turned page) is kept turned, exactly as SDL turned it. A picture that keeps
            // turning is never seen twice at one angle and is not kept.
            const ScaledKey key{pic.texture, source.x, source.y, source.w, source.h,
                                dst.w,       dst.h,    angle,    flip,     packColour(white)};
            // The first draw at an angle only notes it and lets SDL turn the picture. The second
            // makes the kept copy, even within the same frame. The test of m_scaled lets an
            // existing copy go on being used after its note has been cleaned away.
            auto seen = m_turnedSeen.find(key);
            if (seen != m_turnedSeen.end() || m_scaled.count(key) != 0) {
                if (ScaledPicture* kept = keptPicture(pic, key)) {
                    // Where SDL puts a turned picture: its box's corner cut to whole pixels.
                    drawKept(*kept, static_cast<int>(dst.x), static_cast<int>(dst.y), color, blend);
                    return true;
                }
            } else {
                m_turnedSeen.emplace(key, m_frameCount);
            }
        }
    }
    // The software renderer turns a picture smoothly at many times the cost of sampling it, and drew
    // turned pictures unsmoothed before; other renderers smooth for free.
    SDL_SetTextureScaleMode(pic.texture, m_software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // These settings stay on the texture between draws, and both keptPicture and drawTextured
    // change them, so blend, colour and alpha are set again for every copy.
    SDL_SetTextureBlendMode(pic.texture, toSdl(blend));
    SDL_SetTextureColorMod(pic.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(pic.texture, color.a);
    SDL_RenderCopyExF(m_renderer, pic.texture, &source, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

// Remembers the answer for each picture and source rectangle. "There is none" is remembered too,
// so the search through files and sheets runs once per rectangle and not on every small draw.
const SdlRenderSink::SmallerPicture* SdlRenderSink::smallerPicture(const std::string& path,
                                                                   const eng::Rect& src) {
    auto key = std::make_tuple(path, src.origin.x, src.origin.y, src.size.width, src.size.height);
    auto it = m_smaller.find(key);
    if (it == m_smaller.end()) {
        it = m_smaller.emplace(std::move(key), findSmaller(path, src)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// Finds the counterpart of a picture under /imageHD/ in the /imageSD/ folder: "a/imageHD/b.png"
// leads to "a/imageSD/b.png". A .plist beside the picture decides the way: with one, frames are
// matched by name, and without one the whole file must be exactly half the size.
std::optional<SdlRenderSink::SmallerPicture> SdlRenderSink::findSmaller(const std::string& path,
                                                                        const eng::Rect& src) {
    namespace fs = std::filesystem;
    static const std::string kHigh = "/imageHD/";
    static const std::string kStandard = "/imageSD/";
    const size_t at = path.rfind(kHigh);
    if (at == std::string::npos || !path.ends_with(".png")) {
        return std::nullopt;
    }
    const std::string standard = path.substr(0, at) + kStandard + path.substr(at + kHigh.size());
    // Calls back for each frame of a sheet that is stored upright and has a readable rectangle.
    // Frames marked as rotated are left out, because their stored rectangle cannot simply stand in
    // for an upright one. A sheet with no frame map yields nothing.
    auto frames = [](const std::string& sheet, auto each) {
        const eng::ValueMap plist = eng::FileUtils::getInstance()->getValueMapFromFile(sheet);
        auto all = plist.find("frames");
        if (all == plist.end() || all->second.getType() != eng::Value::Type::Map) {
            return;
        }
        for (const auto& [name, value] : all->second.asValueMap()) {
            if (value.getType() != eng::Value::Type::Map) {
                continue;
            }
            const eng::ValueMap& frame = value.asValueMap();
            auto rect = frame.find("frame");
            auto rotated = frame.find("rotated");
            eng::Rect r;
            if (rect != frame.end() && rect->second.getType() == eng::Value::Type::String &&
                eng::GeometryStrings::parseRect(rect->second.asString(), r) &&
                (rotated == frame.end() || !rotated->second.asBool())) {
                each(name, r);
            }
        }
    };
    std::error_code error;
    const std::string sheet = path.substr(0, path.size() - 4) + ".plist";
    if (fs::exists(sheet, error)) {
        // A sheet page: the frame with this rectangle, by its name in whichever page of the standard
        // set holds it (the two sets are packed differently).
        std::string name;
        frames(sheet, [&](const std::string& n, const eng::Rect& r) {
            if (r == src) {
                name = n;
            }
        });
        const std::string folder = fs::path(standard).parent_path().string();
        auto known = m_standardFrames.find(folder);
        // Each standard folder is scanned once and its frames are kept by name. A folder that is
        // missing ends the loop at once through the error code, and its empty map is kept, so it
        // is not looked for again. When two pages hold the same name, the first one met stays.
        if (known == m_standardFrames.end()) {
            known = m_standardFrames.emplace(folder, std::map<std::string, SmallerPicture>()).first;
            for (const auto& entry : fs::directory_iterator(folder, error)) {
                if (entry.path().extension() == ".plist") {
                    const std::string page = fs::path(entry.path()).replace_extension(".png").string();
                    frames(entry.path().string(), [&](const std::string& n, const eng::Rect& r) {
                        known->second.emplace(n, SmallerPicture{page, r});
                    });
                }
            }
        }
        auto found = name.empty() ? known->second.end() : known->second.find(name);
        if (found == known->second.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    // A picture by file name: the standard one is the same picture at half the size.
    const Picture* high = picture(path);
    // The existence test comes first because picture() logs a file it cannot load, and having no
    // smaller version is ordinary here.
    const Picture* small = fs::exists(standard, error) ? picture(standard) : nullptr;
    // Halving an odd edge would end between two texels: 5 / 2 = 2.5. For a 512 x 256 picture with
    // a 256 x 128 counterpart, the rectangle (64, 32, 128, 128) becomes (32, 16, 64, 64).
    const bool even = std::fmod(src.origin.x, 2.0f) == 0 && std::fmod(src.origin.y, 2.0f) == 0 &&
                      std::fmod(src.size.width, 2.0f) == 0 && std::fmod(src.size.height, 2.0f) == 0;
    if (high == nullptr || small == nullptr || !even || small->width * 2 != high->width ||
        small->height * 2 != high->height) {
        return std::nullopt;
    }
    return SmallerPicture{
        standard, eng::Rect(src.origin.x / 2, src.origin.y / 2, src.size.width / 2, src.size.height / 2)};
}

// Mixes in every field that the key is built from. Each step depends on the hash so far, so equal
// numbers in different fields, such as a swapped width and height, spread apart.
size_t SdlRenderSink::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    for (const int v : {k.x, k.y, k.w, k.h, k.flip}) {
        mix(std::hash<int>()(v));
    }
    mix(std::hash<float>()(k.width));
    mix(std::hash<float>()(k.height));
    mix(std::hash<double>()(k.angle));
    mix(std::hash<uint32_t>()(k.colour));
    return h;
}

// Red sits in the top byte and alpha in the lowest: (255, 128, 0, 255) becomes 0xFF8000FF.
// keptPicture takes the colour apart with the same shifts, so the two must change together.
uint32_t SdlRenderSink::packColour(SDL_Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
           static_cast<uint32_t>(c.b) << 8 | c.a;
}

// Returns the copy for this key, making it first if needed: draw the picture once onto a clear
// layer, read it back, and keep just the box that holds any ink. The result stays valid until
// dropScaled removes it, which another call of this method can cause, so callers draw with it at
// once.
SdlRenderSink::ScaledPicture* SdlRenderSink::keptPicture(const Picture& pic, const ScaledKey& key) {
    auto it = m_scaled.find(key);
    if (it == m_scaled.end()) {
        const int width = static_cast<int>(key.width);
        const int height = static_cast<int>(key.height);
        // A turned picture needs room to turn in on every side.
        const int margin =
            key.angle == 0.0 ? 0 : static_cast<int>(std::ceil(std::hypot(key.width, key.height) * 0.5f)) + 2;
        const int layerWidth = width + 2 * margin;
        const int layerHeight = height + 2 * margin;
        const long area = static_cast<long>(layerWidth) * layerHeight;
        if (width <= 0 || height <= 0 || area > kMaxScaledPixels) {
            return nullptr;
        }
        // The test uses the full layer, since the inked part is not known yet. Over budget, the
        // whole cache is emptied, copies from this frame included, and the pictures still in use
        // are made again as they are drawn.
        if (m_scaledPixels + area > kScaledBudgetPixels) {
            dropScaled(0);
        }
        SDL_Texture* layer = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               layerWidth, layerHeight);
        if (layer == nullptr) {
            return nullptr;
        }
        // Sampled once as the triangles sampled it, nearest texel, straight onto a clear layer (with no
        // blending SDL writes a turned picture's own pixels, alpha and all).
        SDL_SetRenderTarget(m_renderer, layer);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        // Without blending the picture's own alpha is written to the layer. Blending onto a clear
        // layer would instead leave colours already multiplied by alpha, and drawing the copy
        // later would darken soft edges a second time.
        SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(pic.texture, key.colour >> 24, (key.colour >> 16) & 0xFF,
                               (key.colour >> 8) & 0xFF);
        SDL_SetTextureAlphaMod(pic.texture, key.colour & 0xFF);
        SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeNearest);
        const SDL_Rect source{key.x, key.y, key.w, key.h};
        if (key.angle == 0.0) {
            const SDL_Rect whole{0, 0, width, height};
            SDL_RenderCopyEx(m_renderer, pic.texture, &source, &whole, 0.0, nullptr,
                             static_cast<SDL_RendererFlip>(key.flip));
        } else {
            // At whole-pixel offsets SDL turns it as it would on the screen: the turn depends on the
            // box's size alone, its place only on the box's corner cut to whole pixels.
            const SDL_FRect box{static_cast<float>(margin), static_cast<float>(margin), key.width,
                                key.height};
            SDL_RenderCopyExF(m_renderer, pic.texture, &source, &box, key.angle, nullptr,
                              static_cast<SDL_RendererFlip>(key.flip));
        }
        // The buffer is a member so that its memory is reused from one picture to the next.
        m_keptPixels.resize(static_cast<size_t>(area));
        const bool read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                               m_keptPixels.data(), layerWidth * 4) == 0;
        // The work above moved SDL's target and clip. The current surface is bound again before
        // anything else is drawn, or the draw that asked for this copy would land in the layer.
        if (!m_surfaces.empty()) {
            bindSurface(m_surfaces.back());
        }
        ScaledPicture kept;
        // The inked box is measured from the picture's own top left corner, so a turned picture
        // starts at minus the margin. The whole layer is the fallback for when the pixels cannot
        // be read back.
        kept.inked = SDL_Rect{-margin, -margin, layerWidth, layerHeight};
        if (read) {
            int x0 = layerWidth, y0 = layerHeight, x1 = -1, y1 = -1;
            for (int y = 0; y < layerHeight; ++y) {
                const uint32_t* row = m_keptPixels.data() + static_cast<size_t>(y) * layerWidth;
                for (int x = 0; x < layerWidth; ++x) {
                    // Any alpha above zero counts as ink. With a margin of 27, ink in columns 30
                    // to 60 gives an inked x of 3 and a width of 31. Rows are walked downwards, so
                    // the last inked row is simply the current one, and x1 left at -1 means there
                    // was no ink at all.
                    if ((row[x] >> 24) != 0) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = y;
                    }
                }
            }
            kept.inked =
                x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0 - margin, y0 - margin, x1 - x0 + 1, y1 - y0 + 1};
            if (kept.inked.w > 0) {
                kept.runs = std::make_unique<SpriteRuns>(m_keptPixels.data() +
                                                             static_cast<size_t>(y0) * layerWidth + x0,
                                                         kept.inked.w, kept.inked.h, layerWidth);
            }
            // Once the pixels are in runs the layer is not needed, and drawKept makes a texture
            // from them if it comes to need one. If reading failed, the layer itself is kept
            // instead. So an entry with any ink always has runs or a texture, which drawKept
            // relies on.
            destroy(layer);
        } else {
            kept.texture = layer;
        }
        // dropScaled subtracts this same product, so the two have to stay alike or the budget
        // would drift. An entry with no ink costs nothing but is still stored, which saves finding
        // out again that it is clear.
        m_scaledPixels += static_cast<long>(kept.inked.w) * kept.inked.h;
        it = m_scaled.emplace(key, std::move(kept)).first;
    }
    it->second.lastFrame = m_frameCount;
    return &it->second;
}

// Draws a copy with x and y as the place of the picture's corner, not of its ink. There are two
// ways: straight into the screen's pixels, or through a texture for layers, tinted draws and
// screens that cannot be written directly.
void SdlRenderSink::drawKept(ScaledPicture& kept, int x, int y, SDL_Color color, eng::BlendFunc blend) {
    if (kept.inked.w <= 0 || kept.inked.h <= 0) {
        return; // nothing but clear pixels
    }
    const int left = x + kept.inked.x;
    const int top = y + kept.inked.y;
    const Surface& surface = m_surfaces.back();
    const bool plainColour = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    if (m_screenPixels != nullptr && kept.runs != nullptr && surface.texture == nullptr && plainColour &&
        (blend == eng::BlendFunc::Normal || m_screenAdds)) {
        // Straight into the screen's pixels, after whatever SDL still holds for them.
        SDL_RenderFlush(m_renderer);
        const SDL_Rect clip = surface.clipRect.value_or(SDL_Rect{0, 0, surface.width, surface.height});
        if (blend == eng::BlendFunc::Additive) {
            kept.runs->addInto(m_screenPixels, left, top, clip);
        } else {
            kept.runs->blendInto(m_screenPixels, left, top, clip);
        }
        return;
    }
    // Made on the first draw that needs it and then kept with the entry. Runs are present here, as
    // an inked entry without a texture was built from them. Their pitch counts pixels, and SDL
    // wants bytes, hence the factor of 4.
    if (kept.texture == nullptr) {
        kept.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         kept.inked.w, kept.inked.h);
        if (kept.texture == nullptr) {
            return;
        }
        SDL_UpdateTexture(kept.texture, nullptr, kept.runs->pixels(), kept.runs->pitch() * 4);
    }
    SDL_SetTextureBlendMode(kept.texture, toSdl(blend));
    SDL_SetTextureColorMod(kept.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(kept.texture, color.a);
    const SDL_Rect at{left, top, kept.inked.w, kept.inked.h};
    SDL_RenderCopy(m_renderer, kept.texture, nullptr, &at);
}

// Drops copies not drawn for at least this many frames. With 0 the test holds for every entry,
// which is how keptPicture empties the cache.
void SdlRenderSink::dropScaled(uint64_t unusedFrames) {
    for (auto it = m_scaled.begin(); it != m_scaled.end();) {
        if (m_frameCount - it->second.lastFrame >= unusedFrames) {
            m_scaledPixels -= static_cast<long>(it->second.inked.w) * it->second.inked.h;
            destroy(it->second.texture);
            it = m_scaled.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws a quad whose corners come in the order top left, top right, bottom left, bottom right. The
// whole quad takes the colour of the first corner once it is split into a grid, so callers must
// pass four equal colours.
void SdlRenderSink::drawTextured(SDL_Texture* texture, const SDL_Vertex corners[4], eng::BlendFunc blend) {
    // The vertex colours modulate; a copy's colour left on the texture must not as well.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // SDL's software renderer overflows (and crashes) on a textured triangle that is large both on
    // screen and in the texture, as a full-screen background is; a grid of small cells draws the same
    // picture, since positions and texture coordinates are both affine across the quad.
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    auto extent = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const float acrossPixels = std::max(extent(corners[0].position, corners[1].position),
                                        extent(corners[2].position, corners[3].position));
    const float downPixels = std::max(extent(corners[0].position, corners[2].position),
                                      extent(corners[1].position, corners[3].position));
    const SDL_FPoint texels{static_cast<float>(w), static_cast<float>(h)};
    auto texelExtent = [&](SDL_FPoint a, SDL_FPoint b) {
        return std::hypot((b.x - a.x) * texels.x, (b.y - a.y) * texels.y);
    };
    const float acrossTexels = std::max(texelExtent(corners[0].tex_coord, corners[1].tex_coord),
                                        texelExtent(corners[2].tex_coord, corners[3].tex_coord));
    const float downTexels = std::max(texelExtent(corners[0].tex_coord, corners[2].tex_coord),
                                      texelExtent(corners[1].tex_coord, corners[3].tex_coord));
    // The side is split by whichever limit, screen pixels or texels, asks for more pieces. An
    // endless or NaN size falls back to one cell before the cast, and the count is held between 1
    // and kMaxCells.
    auto cells = [](float pixels, float texels) {
        const float n = std::max(std::ceil(pixels / kMaxCellPixels), std::ceil(texels / kMaxCellTexels));
        return std::clamp(static_cast<int>(std::isfinite(n) ? n : 1.0f), 1, kMaxCells);
    };
    const int nx = cells(acrossPixels, acrossTexels);
    const int ny = cells(downPixels, downTexels);
    SDL_SetTextureBlendMode(texture, toSdl(blend));
    if (nx == 1 && ny == 1) {
        SDL_RenderGeometry(m_renderer, texture, corners, 4, kQuadIndices, 6);
        return;
    }
    auto lerp = [](SDL_FPoint a, SDL_FPoint b, float t) {
        return SDL_FPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    m_gridVertices.clear();
    m_gridIndices.clear();
    // Vertices go row by row, nx + 1 to a row, and neighbouring cells share them, so no seam can
    // open between cells.
    for (int j = 0; j <= ny; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(ny);
        for (int i = 0; i <= nx; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(nx);
            const SDL_FPoint top = lerp(corners[0].position, corners[1].position, u);
            const SDL_FPoint bottom = lerp(corners[2].position, corners[3].position, u);
            const SDL_FPoint topUv = lerp(corners[0].tex_coord, corners[1].tex_coord, u);
            const SDL_FPoint bottomUv = lerp(corners[2].tex_coord, corners[3].tex_coord, u);
            m_gridVertices.push_back(
                vertex(lerp(top, bottom, v), corners[0].color, lerp(topUv, bottomUv, v)));
        }
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // a is the cell's top left vertex, and the one below it is a full row further on. For
            // nx = 2, ny = 1, the second cell has a = 1 and gives the triangles 1-2-4 and 4-2-5.
            const int a = j * (nx + 1) + i;
            m_gridIndices.insert(m_gridIndices.end(), {a, a + 1, a + nx + 1, a + nx + 1, a + 1, a + nx + 2});
        }
    }
    SDL_RenderGeometry(m_renderer, texture, m_gridVertices.data(), static_cast<int>(m_gridVertices.size()),
                       m_gridIndices.data(), static_cast<int>(m_gridIndices.size()));
}

void SdlRenderSink::fillTriangles(const std::vector<eng::Vec2>& points, const std::vector<int>& indices,
                                  SDL_Color color, eng::BlendFunc blend) {
    // One point that is not finite drops the whole shape, as every triangle that uses it would be
    // broken. Empty input is normal, for instance a polygon with no fill or no border.
    if (points.empty() || indices.empty() || !std::all_of(points.begin(), points.end(), finiteVec)) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const eng::Vec2& p : points) {
        vertices.push_back(vertex(toSdl(p), color));
    }
    // Without a texture, SDL takes the blend mode from the renderer's draw state, so it is set
    // here and not on a texture.
    SDL_SetRenderDrawBlendMode(m_renderer, toSdl(blend));
    SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// Finds the picture by file or by render target, settles the source rectangle, swaps in a smaller
// version where that is enough, and passes three screen corners to drawPicture. A file that cannot
// be shown gets a placeholder, while a target that was never drawn shows nothing.
void SdlRenderSink::drawQuad(const eng::QuadCommand& quad) {
    if (!drawable()) {
        return;
    }
    const Picture* pic = nullptr;
    if (!quad.texturePath.empty()) {
        pic = picture(quad.texturePath);
        if (pic == nullptr) {
            drawPlaceholder(quad, quad.texturePath);
            return;
        }
    } else {
        // A render target shows what was last drawn into it; one still open is not shown inside itself.
        auto it = m_targets.find(quad.textureId);
        if (it == m_targets.end() || it->second.texture == nullptr || targetOpen(quad.textureId)) {
            return;
        }
        pic = &it->second;
    }
    eng::Rect src = quad.sourceRect;
    // An empty source rectangle stands for the whole picture, whose size is known only now that it
    // is loaded.
    if (src.size.width <= 0 || src.size.height <= 0) {
        src = eng::Rect(0, 0, static_cast<float>(pic->width), static_cast<float>(pic->height));
    }
    // Where the stored rectangle's corners land, s across and t down it.
    const eng::QuadCorners corners =
        eng::quadCorners(quad, m_surfaces.back().toPixels.concat(quad.transform));
    // Only file pictures are stable, and they are the ones with a path to look up a smaller
    // version by.
    if (pic->stable) {
        auto length = [](eng::Vec2 a, eng::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); };
        const float across = length(corners.storedAt(0, 0), corners.storedAt(1, 0));
        const float down = length(corners.storedAt(0, 0), corners.storedAt(0, 1));
        // Both directions must be at most half size. A 200 x 100 source drawn at 90 x 40
        // qualifies, and one drawn at 90 x 60 does not, since 120 exceeds 100 and the smaller
        // version would have to be enlarged.
        if (across * 2.0f <= src.size.width && down * 2.0f <= src.size.height) {
            if (const SmallerPicture* smaller = smallerPicture(quad.texturePath, src)) {
                if (const Picture* small = picture(smaller->path)) {
                    // The picture and its rectangle change together, because the rectangle counts
                    // texels of that very picture. The screen corners were worked out before and
                    // stay, so the drawing keeps its place and size.
                    pic = small;
                    src = smaller->rect;
                }
            }
        }
    }
    const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.opacity};
    drawPicture(*pic, src, toSdl(corners.storedAt(0, 0)), toSdl(corners.storedAt(1, 0)),
                toSdl(corners.storedAt(0, 1)), color, quad.blend);
}

// Draws a filled, outlined box in a style taken from the name, so a given missing picture looks
// the same each time. It follows the quad's transform, tint and opacity, and is counted for the
// frame.
void SdlRenderSink::drawPlaceholder(const eng::QuadCommand& quad, const std::string& name) {
    ++m_placeholders;
    eng::Rect d = quad.destRect;
    if (d.size.width <= 0 || d.size.height <= 0) {
        // A picture that never loaded has no size of its own: a small marker where it would be.
        d = eng::Rect(d.origin.x - 8, d.origin.y - 8, 16, 16);
    }
    const PlaceholderStyle style = PlaceholderStyle::forName(name);
    const eng::AffineTransform full = m_surfaces.back().toPixels.concat(quad.transform);
    const std::vector<eng::Vec2> corners = {
        full.apply({d.getMinX(), d.getMinY()}), full.apply({d.getMaxX(), d.getMinY()}),
        full.apply({d.getMaxX(), d.getMaxY()}), full.apply({d.getMinX(), d.getMaxY()})};
    const SDL_Color fill{modulate(style.fill.r, quad.color.r), modulate(style.fill.g, quad.color.g),
                         modulate(style.fill.b, quad.color.b), modulate(style.fill.a, quad.opacity)};
    // These corners run round the outline, as strokeOutline is given them too, so the triangles
    // fan out from corner 0 and cannot use kQuadIndices.
    fillTriangles(corners, {0, 1, 2, 0, 2, 3}, fill, quad.blend);
    std::vector<eng::Vec2> points;
    std::vector<int> indices;
    eng::strokeOutline(corners, kPlaceholderOutlinePixels, points, indices);
    SDL_Color outline = toSdl(style.outline);
    outline.a = modulate(outline.a, quad.opacity);
    // The outline is blended normally even when the quad is additive, which keeps its colour
    // readable on a bright background.
    fillTriangles(points, indices, outline, eng::BlendFunc::Normal);
}

// ---- shapes ----

void SdlRenderSink::drawRect(const eng::RectCommand& rect) {
    if (!drawable()) {
        return;
    }
    const eng::AffineTransform full = m_surfaces.back().toPixels.concat(rect.transform);
    const eng::Rect& r = rect.rect;
    const bool oneColour = rect.bottomLeft == rect.bottomRight && rect.bottomLeft == rect.topLeft &&
                           rect.bottomLeft == rect.topRight;
    if (oneColour && full.b == 0.0f && full.c == 0.0f) {
        // A plain colour layer: the renderer's rectangle fill is many times faster than triangles
        // on the software renderer, and an opaque one need not blend at all.
        const eng::Rect box = full.applyRect(r);
        const SDL_FRect fillRect{box.getMinX(), box.getMinY(), box.size.width, box.size.height};
        if (!finite({fillRect.x, fillRect.y}) || !finite({fillRect.w, fillRect.h})) {
            return;
        }
        const SDL_Color c = toSdl(rect.bottomLeft);
        const bool opaque = c.a == 255 && rect.blend == eng::BlendFunc::Normal;
        SDL_SetRenderDrawBlendMode(m_renderer, opaque ? SDL_BLENDMODE_NONE : toSdl(rect.blend));
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(m_renderer, &fillRect);
        return;
    }
    // Design points have y running up, so the top corners take the rectangle's largest y.
    const SDL_Vertex vertices[4] = {
        vertex(apply(full, r.getMinX(), r.getMaxY()), toSdl(rect.topLeft)),
        vertex(apply(full, r.getMaxX(), r.getMaxY()), toSdl(rect.topRight)),
        vertex(apply(full, r.getMinX(), r.getMinY()), toSdl(rect.bottomLeft)),
        vertex(apply(full, r.getMaxX(), r.getMinY()), toSdl(rect.bottomRight)),
    };
    if (!std::all_of(std::begin(vertices), std::end(vertices),
                     [](const SDL_Vertex& v) { return finite(v.position); })) {
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, toSdl(rect.blend));
    SDL_RenderGeometry(m_renderer, nullptr, vertices, 4, kQuadIndices, 6);
}

// Two points are enough to pass, since they can still carry a border. The border is drawn after
// the fill and so lies over its edge.
void SdlRenderSink::drawPolygon(const eng::PolygonCommand& polygon) {
    if (!drawable() || polygon.points.size() < 2) {
        return;
    }
    const eng::PolygonTriangles shape =
        eng::polygonTriangles(polygon, m_surfaces.back().toPixels.concat(polygon.transform));
    fillTriangles(shape.fill.points, shape.fill.indices, toSdl(polygon.fill), polygon.blend);
    fillTriangles(shape.border.points, shape.border.indices, toSdl(polygon.border), polygon.blend);
}

// ---- text ----

const SdlRenderSink::Picture* SdlRenderSink::textPicture(TTF_Font* font, const std::string& fontFile,
                                                         int pixelSize, const std::string& line) {
    std::string key = eng::textPictureKey(fontFile, pixelSize, line);
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        TextPicture text;
        // White, so one picture serves every colour and opacity through the vertex colour.
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
            text.picture.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            text.picture.width = surface->w;
            text.picture.height = surface->h;
            SDL_FreeSurface(surface);
        }
        it = m_texts.emplace(std::move(key), text).first;
    }
    // Marks the entry as used in this frame, which is what saves it from the clean-up in
    // beginFrame.
    it->second.lastFrame = m_frameCount;
    return it->second.picture.texture != nullptr ? &it->second.picture : nullptr;
}

// Renders lines at the size they have on the screen and places them in local points, so the
// transform alone decides position, turn and mirroring. The font size is multiplied by the
// transform's scale before rounding, and text under half a pixel high is skipped.
void SdlRenderSink::drawText(const eng::TextCommand& text) {
    if (!drawable() || text.text.empty() || !(text.fontSize > 0)) {
        return;
    }
    const eng::AffineTransform full = m_surfaces.back().toPixels.concat(text.transform);
    const float scale = eng::pixelScale(full);
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * scale));
    if (pixelSize < 1) {
        return;
    }
    TTF_Font* font = m_fonts->font(text.fontFile, std::min(pixelSize, FontLibrary::kMaxPixelSize));
    if (font == nullptr) {
        return;
    }
    const eng::TextPlacement placement(text, m_metrics);
    const std::vector<std::string>& lines = placement.layout().lines;
    // Local points per pixel of the picture TTF made at this size.
    const float pointsPerPixel = text.fontSize / static_cast<float>(pixelSize);
    const SDL_Color color = toSdl(text.color);
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line has no picture but keeps its number, so the lines after it stay at their
        // own height.
        if (lines[i].empty()) {
            continue;
        }
        const Picture* pic = textPicture(font, text.fontFile, pixelSize, lines[i]);
        if (pic == nullptr) {
            continue;
        }
        const float w = static_cast<float>(pic->width) * pointsPerPixel;
        const float h = static_cast<float>(pic->height) * pointsPerPixel;
        const eng::Vec2 at = placement.lineTopLeft(i, w, h);
        drawPicture(*pic, eng::Rect(0, 0, static_cast<float>(pic->width), static_cast<float>(pic->height)),
                    apply(full, at.x, at.y), apply(full, at.x + w, at.y), apply(full, at.x, at.y - h), color,
                    eng::BlendFunc::Normal);
    }
}

// ---- clips ----

void SdlRenderSink::beginClip(const eng::ClipBeginCommand& command) {
    if (m_surfaces.empty()) {
        return;
    }
    Clip clip;
    clip.command = command;
    // Taken before any layer is pushed, so endClip can return to exactly this surface however much
    // was left open inside.
    clip.surfaceDepth = m_surfaces.size();
    clip.targetDepth = openTargets();
    clip.previousClipRect = m_surfaces.back().clipRect;
    const Surface parent = m_surfaces.back();
    const eng::AffineTransform full = parent.toPixels.concat(command.transform);
    const bool axisAligned = full.b == 0.0f && full.c == 0.0f;

    if (command.kind == eng::StencilKind::Rect && !command.inverted && axisAligned) {
        eng::PixelBox box = eng::roundedBox(full.applyRect(command.rect));
        // A nested clip can only shrink the area: a parent from 0 to 100 and a new box from 50 to
        // 150 leave 50 to 100. Boxes that do not meet leave an empty rectangle, and drawable()
        // then stops the content.
        if (parent.clipRect) {
            const SDL_Rect& p = *parent.clipRect;
            box = eng::intersect(box, eng::PixelBox{p.x, p.y, p.w, p.h});
        }
        clip.mode = ClipMode::Scissor;
        m_surfaces.back().clipRect = SDL_Rect{box.x, box.y, box.w, box.h};
        bindSurface(m_surfaces.back());
        m_clips.push_back(clip);
        return;
    }

    clip.mode = command.kind == eng::StencilKind::Node || command.inverted ? ClipMode::Mask : ClipMode::Shape;
    // The layer takes over the parent's size, transform and clip rectangle, so content lands on
    // the same pixels as it would have on the parent and outer clips still hold inside it.
    Surface layer = parent;
    if (command.kind == eng::StencilKind::Node) {
        clip.mask = scratchTexture(parent.width, parent.height);
        clip.inStencil = true;
        layer.texture = clip.mask;
    } else {
        clip.content = scratchTexture(parent.width, parent.height);
        layer.texture = clip.content;
    }
    if (layer.texture == nullptr) {
        // No layer to clip in: the content draws unclipped rather than not at all.
        clip.mode = ClipMode::Scissor;
        m_clips.push_back(clip);
        return;
    }
    m_clips.push_back(clip);
    pushSurface(layer, true, SDL_Color{0, 0, 0, 0});
}

// Marks the change from drawing the stencil to drawing the content: the mask layer is left and a
// second clear layer takes its place. The inStencil flag makes a repeated call, or one for a clip
// without a stencil node, do nothing.
void SdlRenderSink::endClipStencil() {
    if (m_clips.empty() || !m_clips.back().inStencil) {
        return;
    }
    Clip& clip = m_clips.back();
    while (m_surfaces.size() > clip.surfaceDepth) {
        popSurface();
    }
    clip.inStencil = false;
    clip.content = scratchTexture(m_surfaces.back().width, m_surfaces.back().height);
    // Without a content layer the drawing goes on straight to the parent, and compositeMask later
    // finds no content and leaves it as it is.
    if (clip.content == nullptr) {
        return;
    }
    Surface layer = m_surfaces.back();
    layer.texture = clip.content;
    pushSurface(layer, true, SDL_Color{0, 0, 0, 0});
}

void SdlRenderSink::endClip() {
    if (m_clips.empty()) {
        warnUnbalanced("a clip was closed that was never opened");
        return;
    }
    // A copy, because the entry is removed before the layers are put together.
    const Clip clip = m_clips.back();
    m_clips.pop_back();
    // Back to the surface the clip was opened on (a target left open inside the clip closes too).
    forgetTargetsAbove(clip.targetDepth);
    while (m_surfaces.size() > clip.surfaceDepth) {
        popSurface();
    }
    switch (clip.mode) {
    case ClipMode::Scissor:
        // A scissor clip changed the surface it was opened on instead of adding one, so its
        // earlier rectangle is put back by hand.
        m_surfaces.back().clipRect = clip.previousClipRect;
        bindSurface(m_surfaces.back());
        break;
    case ClipMode::Shape:
        compositeShape(clip);
        break;
    case ClipMode::Mask:
        compositeMask(clip);
        break;
    }
    // Released only after compositing: compositeMask may ask for a layer of the same size and
    // would otherwise be given the content it is about to read.
    releaseScratch(clip.mask);
    releaseScratch(clip.content);
}

void SdlRenderSink::fillShape(const eng::ClipBeginCommand& clip, SDL_Color color) {
    const std::vector<eng::Vec2> outline =
        eng::clipOutline(clip, m_surfaces.back().toPixels, kCircleSegments);
    fillTriangles(outline, eng::fanIndices(static_cast<int>(outline.size())), color, eng::BlendFunc::Normal);
}

void SdlRenderSink::compositeShape(const Clip& clip) {
    if (clip.content == nullptr || !drawable()) {
        return;
    }
    const Surface& parent = m_surfaces.back();
    // SDL refuses texture coordinates outside the texture, so the part of the shape beyond the layer
    // (which holds nothing anyway) is cut off first.
    const std::vector<eng::Vec2> outline =
        clipToBox(eng::clipOutline(clip.command, parent.toPixels, kCircleSegments),
                  static_cast<float>(parent.width), static_cast<float>(parent.height));
    // Fewer than three points means the shape lies outside the layer or has collapsed, so no part
    // of the content shows.
    if (outline.size() < 3) {
        return;
    }
    // The clipped content lies in a layer of the parent's size, so a point's texture coordinate is
    // its pixel position over that size: the fan shows exactly what was drawn under it.
    eng::Vec2 centre{0, 0};
    float reach = 0;
    for (const eng::Vec2& p : outline) {
        centre.x += p.x / static_cast<float>(outline.size());
        centre.y += p.y / static_cast<float>(outline.size());
    }
    for (const eng::Vec2& p : outline) {
        reach = std::max(reach, std::hypot(p.x - centre.x, p.y - centre.y));
    }
    // Rings from the centre out keep every textured triangle small enough for the software renderer
    // (see drawTextured); clip shapes are convex, so each ring lies inside the shape.
    const int rings = std::clamp(static_cast<int>(std::ceil(reach / kMaxCellPixels)), 1, kMaxCells);
    const SDL_Color white{255, 255, 255, 255};
    auto at = [&](const eng::Vec2& p) {
        // In a layer of 800 x 600 the point (200, 150) reads at (0.25, 0.25), which is the pixel
        // right under it.
        return vertex(toSdl(p), white,
                      {p.x / static_cast<float>(parent.width), p.y / static_cast<float>(parent.height)});
    };
    const int n = static_cast<int>(outline.size());
    std::vector<SDL_Vertex> vertices{at(centre)};
    for (int ring = 1; ring <= rings; ++ring) {
        const float t = static_cast<float>(ring) / static_cast<float>(rings);
        for (const eng::Vec2& p : outline) {
            vertices.push_back(
                at(eng::Vec2{centre.x + (p.x - centre.x) * t, centre.y + (p.y - centre.y) * t}));
        }
    }
    std::vector<int> indices;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // Vertex 0 is the centre and ring r starts at 1 + (r - 1) * n. The inmost ring needs one
        // triangle per side, the others two. For n = 4 and two rings, side 3 gives 0-4-1 in the
        // middle and then 4-8-5 and 4-5-1 outside it.
        indices.insert(indices.end(), {0, 1 + i, 1 + j});
        for (int ring = 1; ring < rings; ++ring) {
            const int inner = 1 + (ring - 1) * n;
            const int outer = inner + n;
            indices.insert(indices.end(), {inner + i, outer + i, outer + j, inner + i, outer + j, inner + j});
        }
    }
    SDL_SetTextureBlendMode(clip.content, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_renderer, clip.content, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// Reads mask and content back to memory, clears the content pixels the mask rules out, and draws
// the result over the parent. The parent's clip rectangle applies again in that last step, because
// the parent is bound before it.
void SdlRenderSink::compositeMask(const Clip& clip) {
    if (clip.content == nullptr || !drawable()) {
        return;
    }
    const Surface parent = m_surfaces.back();
    const int w = parent.width;
    const int h = parent.height;
    SDL_Texture* mask = clip.mask;
    if (mask == nullptr) {
        // An inverted rectangle or circle: its mask is the shape itself, drawn opaque.
        mask = scratchTexture(w, h);
        if (mask == nullptr) {
            return;
        }
        Surface layer = parent;
        layer.texture = mask;
        // The mask has to hold the entire shape. A part cut off by the clip would read as outside,
        // which for an inverted clip means visible.
        layer.clipRect.reset();
        pushSurface(layer, true, SDL_Color{0, 0, 0, 0});
        fillShape(clip.command, SDL_Color{255, 255, 255, 255});
        popSurface();
    }
    std::vector<uint32_t> maskPixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    std::vector<uint32_t> pixels(maskPixels.size());
    SDL_SetRenderTarget(m_renderer, mask);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, maskPixels.data(), w * 4);
    SDL_SetRenderTarget(m_renderer, clip.content);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    // Reading needed other targets, so the parent is bound again here for the final copy.
    bindSurface(parent);
    if (mask != clip.mask) {
        releaseScratch(mask);
    }

    // A stencil pixel counts when its alpha exceeds the threshold; with no alpha test (threshold 1)
    // every pixel the stencil covered counts, as far as a covered pixel can be told from an empty one.
    const float threshold = clip.command.kind == eng::StencilKind::Node ? clip.command.alphaThreshold : 0.0f;
    // A threshold of 0.5 gives 127, so alpha 128 and up counts. Without the special case, 1 would
    // give 255, which no alpha exceeds, and the stencil would be empty. Shapes use 0, so any
    // covered pixel counts.
    const uint32_t limit = threshold >= 1.0f ? 0u : static_cast<uint32_t>(std::max(0.0f, threshold) * 255.0f);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const bool inside = (maskPixels[i] >> 24) > limit;
        // Drops what lies outside a normal clip and what lies inside an inverted one.
        if (inside == clip.command.inverted) {
            pixels[i] = 0;
            continue;
        }
        // Drawing onto a clear layer leaves colours multiplied by their alpha; undo that so the
        // composite below does not darken soft edges twice.
        const uint32_t a = pixels[i] >> 24;
        if (a > 0 && a < 255) {
            // With alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. The cap at 255 catches
            // stored values that rounding left slightly above their alpha and that would spill
            // into the next channel.
            auto channel = [&](int shift) {
                return std::min(255u, ((pixels[i] >> shift) & 0xFFu) * 255u / a);
            };
            pixels[i] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
    // One texture serves all masks and is made again only when the size changes. After a failure
    // it is null, so the next mask tries again.
    if (m_maskResult == nullptr || m_maskResultWidth != w || m_maskResultHeight != h) {
        destroy(m_maskResult);
        m_maskResult =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        m_maskResultWidth = w;
        m_maskResultHeight = h;
        if (m_maskResult == nullptr) {
            return;
        }
    }
    SDL_UpdateTexture(m_maskResult, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(m_maskResult, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(m_renderer, m_maskResult, nullptr, nullptr);
}

// ---- render targets ----

void SdlRenderSink::beginTarget(const eng::TargetBeginCommand& target) {
    if (m_surfaces.empty()) {
        return;
    }
    const int w = static_cast<int>(std::lround(target.pixelSize.width));
    const int h = static_cast<int>(std::lround(target.pixelSize.height));
    Picture& pic = m_targets[target.targetId];
    bool fresh = false;
    if (w > 0 && h > 0 && (pic.texture == nullptr || pic.width != w || pic.height != h)) {
        destroy(pic.texture);
        pic.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        pic.width = w;
        pic.height = h;
        fresh = true;
        if (pic.texture == nullptr) {
            eng::log("SdlRenderSink: render target %u of %dx%d not made (%s)", target.targetId, w, h,
                     SDL_GetError());
        }
    }
    openTarget(target.targetId);
    Surface surface;
    if (w <= 0 || h <= 0 || pic.texture == nullptr) {
        // Nothing to draw into: keep the nesting, draw nothing until the target ends.
        surface = m_surfaces.back();
        // The empty rectangle makes drawable() false for everything inside. The surface is still
        // pushed, so the matching end takes away this one and not the parent.
        surface.clipRect = SDL_Rect{0, 0, 0, 0};
        pushSurface(surface, false, SDL_Color{});
        return;
    }
    surface.texture = pic.texture;
    surface.width = w;
    surface.height = h;
    // The target's own pixels have y up like design points; the texture's rows run top down.
    surface.toPixels = eng::AffineTransform{1, 0, 0, -1, 0, static_cast<float>(h)}.concat(target.transform);
    // A new texture has undefined pixels, so it is cleared even when no clear was asked for, and
    // then to transparent instead of the command's colour.
    pushSurface(surface, target.clear || fresh,
                fresh && !target.clear ? SDL_Color{0, 0, 0, 0} : toSdl(target.clearColor));
}

} // namespace desktop
