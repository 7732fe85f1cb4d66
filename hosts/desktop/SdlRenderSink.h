// The engine's draw commands on SDL2's renderer: sprites, colour and gradient layers, polygons, text,
// clips and off-screen targets, on any SDL renderer including the software one used offscreen.
#pragma once

#include "engine/render/NestedRenderSink.h"
#include "hosts/desktop/FontLibrary.h"
#include "hosts/desktop/SdlFontMetrics.h"
#include "hosts/desktop/SpriteRuns.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace desktop {

/// Draws frames with an SDL_Renderer it does not own. Pictures are loaded on first use through
/// SDL2_image and kept, and drawn as one copy each (SDL_RenderCopyExF) unless sheared; on the software
/// renderer a picture drawn scaled or mirrored is resampled once and kept at that size, since its
/// scaling blits cost many times its plain ones. A picture that cannot be loaded is drawn as a placeholder
/// (PlaceholderStyle) over the cell the sprite would cover, and named once in the log. Every clip shape works
/// on the software renderer: an axis-aligned rectangle through the renderer's clip rectangle, a circle or a
/// turned rectangle by drawing the clipped content as a textured fan, and a node-shaped or inverted
/// stencil by masking the content with the stencil's pixels.
class SdlRenderSink final : public eng::NestedRenderSink {
public:
    /// Segments of the triangle fan that stands for a circular clip.
    static constexpr int kCircleSegments = 48;
    /// Largest cell of a textured quad on screen and in its texture (see drawTextured).
    static constexpr float kMaxCellPixels = 128.0f;
    static constexpr float kMaxCellTexels = 256.0f;
    static constexpr int kMaxCells = 64;
    /// Placements whose sides are this far from square (cosine of their angle) go to triangles.
    static constexpr float kSkewTolerance = 1e-3f;
    /// Turns this close to a multiple of half a turn (degrees) are drawn upright.
    static constexpr double kAngleTolerance = 1e-3;
    /// A picture thinner than this on screen (pixels) is not copied (SDL would round it away).
    static constexpr float kMinCopyPixels = 0.5f;
    /// Largest resampled picture kept (pixels), and all of them together before the cache starts over.
    static constexpr long kMaxScaledPixels = 2048L * 2048L;
    static constexpr long kScaledBudgetPixels = 24L * 1024L * 1024L;
    /// Largest tinted or faded picture kept with its colour applied (pixels).
    static constexpr long kMaxTintedPixels = 256L * 256L;
    /// Kept pictures are placed and sized in whole pixels within this distance of the screen.
    static constexpr float kMaxKeptPlace = 1.0e6f;
    /// Text pictures (and resampled pictures) not drawn for this many frames are freed.
    static constexpr uint64_t kTextCacheFrames = 120;

    /// `screen`: the picture a software renderer was made on (SDL_CreateSoftwareRenderer), if it was,
    /// so that kept pictures can be composited into it directly; a software renderer on a window uses
    /// the window's own.
    SdlRenderSink(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, SDL_Surface* screen = nullptr);
    ~SdlRenderSink() override;
    SdlRenderSink(const SdlRenderSink&) = delete;
    SdlRenderSink& operator=(const SdlRenderSink&) = delete;

    void beginFrame(const eng::FrameInfo& frame) override;
    void drawQuad(const eng::QuadCommand& quad) override;
    void drawRect(const eng::RectCommand& rect) override;
    void drawPolygon(const eng::PolygonCommand& polygon) override;
    void drawText(const eng::TextCommand& text) override;
    void beginClip(const eng::ClipBeginCommand& clip) override;
    void endClipStencil() override;
    void endClip() override;
    void beginTarget(const eng::TargetBeginCommand& target) override;
    /// Closes what the frame left open, writes a requested screenshot, then presents.
    void endFrame() override;

    /// The colour the screen is cleared to before each frame (the letterbox shows it until the game
    /// covers it).
    void setClearColor(SDL_Color color) { m_clearColor = color; }
    /// Where the game's frame lands in the renderer's output: pixels of the output per frame pixel and
    /// the output pixel of the frame's top-left corner (a window resized after launch).
    void setFramePlacement(float scale, float offsetX, float offsetY) {
        m_placement = eng::AffineTransform{scale, 0, 0, scale, offsetX, offsetY};
    }
    /// Asks for the next finished frame to be written to a PNG file before it is presented.
    void requestScreenshot(std::string path) {
        m_screenshotPath = std::move(path);
        m_screenshotWritten = false;
    }
    /// True when a screenshot was requested and the last one written succeeded.
    bool screenshotWritten() const { return m_screenshotWritten; }
    /// Placeholders drawn in the current (or last) frame.
    int placeholdersDrawn() const { return m_placeholders; }

private:
    struct Surface {
        SDL_Texture* texture = nullptr; // null: the screen
        eng::AffineTransform toPixels;  // design points to this surface's pixels (y down)
        int width = 0;
        int height = 0;
        std::optional<SDL_Rect> clipRect;
    };
    enum class ClipMode { Scissor, Shape, Mask };
    struct Clip {
        ClipMode mode = ClipMode::Scissor;
        eng::ClipBeginCommand command;
        std::optional<SDL_Rect> previousClipRect;
        SDL_Texture* mask = nullptr;    // Mask mode: the stencil's pixels
        SDL_Texture* content = nullptr; // Shape and Mask modes: the clipped content
        bool inStencil = false;
        size_t surfaceDepth = 0; // surfaces open before the clip
        size_t targetDepth = 0;  // targets open before the clip
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool stable = false; // a picture file's pixels, which never change (not a render target)
    };
    // A picture's rectangle resampled to the size and mirroring it is drawn at, for the software
    // renderer, whose scaling blits are many times slower than its plain ones.
    // A turned one is kept as SDL turned it, with the angle and the box's size it was turned in.
    struct ScaledKey {
        SDL_Texture* texture;
        int x, y, w, h;      // the picture's rectangle
        float width, height; // the drawn box (whole pixels when upright)
        double angle;        // degrees clockwise, 0 upright
        int flip;
        uint32_t colour; // RGBA applied to the kept pixels (white: none)
        auto operator<=>(const ScaledKey&) const = default;
    };
    // Looked up for every picture drawn: a map ordered by these keys costs a frame of 2 000
    // pictures a tenth of its time.
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct ScaledPicture {
        std::unique_ptr<SpriteRuns> runs; // the inked pixels, null when not read back
        SDL_Texture* texture = nullptr;   // made when first drawn through SDL
        SDL_Rect inked{0, 0, 0, 0};       // the part kept, from the drawn box's corner (empty: all clear)
        uint64_t lastFrame = 0;
    };
    // The same picture in the standard set (one pixel a point, drawn for that size), which shows a
    // picture drawn at half its size or less better than every other texel of the high-resolution one.
    struct SmallerPicture {
        std::string path;
        eng::Rect rect;
    };
    struct TextPicture {
        Picture picture;
        uint64_t lastFrame = 0;
    };

    Surface& current() { return m_surfaces.back(); }
    void bindSurface(const Surface& surface);
    void pushSurface(Surface surface, bool clear, SDL_Color clearColor);
    void popSurface() override;
    size_t openSurfaces() const override { return m_surfaces.size(); }
    size_t openClips() const override { return m_clips.size(); }
    bool drawable() const;
    SDL_Texture* scratchTexture(int width, int height);
    void releaseScratch(SDL_Texture* texture);
    bool writeScreenshot(const std::string& path);
    const Picture* textPicture(TTF_Font* font, const std::string& fontFile, int pixelSize,
                               const std::string& line);
    const Picture* picture(const std::string& path);
    void drawPlaceholder(const eng::QuadCommand& quad, const std::string& name);
    /// Draws the rectangle `src` of a picture (texels) so that its top-left, top-right and
    /// bottom-left corners land on the given pixels, modulated by `color`.
    void drawPicture(const Picture& pic, const eng::Rect& src, SDL_FPoint topLeft, SDL_FPoint topRight,
                     SDL_FPoint bottomLeft, SDL_Color color, eng::BlendFunc blend);
    /// The same as one copy (turned, mirrored, scaled): true when drawn (or nothing to draw), false
    /// when only triangles can draw it (a skewed placement, a rectangle between texels).
    bool copyPicture(const Picture& pic, const eng::Rect& src, SDL_FPoint topLeft, SDL_FPoint topRight,
                     SDL_FPoint bottomLeft, SDL_Color color, eng::BlendFunc blend);
    /// The picture's rectangle as the key draws it (size, turn, mirroring, colour), from the cache or
    /// made now; null when too large to keep or not made.
    ScaledPicture* keptPicture(const Picture& pic, const ScaledKey& key);
    /// Draws a kept picture whose drawn box has its corner at (x, y), modulated by `color`: straight
    /// into the screen's pixels where that gives SDL's own, else as an SDL copy.
    void drawKept(ScaledPicture& kept, int x, int y, SDL_Color color, eng::BlendFunc blend);
    static uint32_t packColour(SDL_Color c);
    /// The standard set's copy of a high-resolution picture's rectangle (a sheet frame found by its
    /// name, a picture by file name at half its size), or null when there is none.
    const SmallerPicture* smallerPicture(const std::string& path, const eng::Rect& src);
    std::optional<SmallerPicture> findSmaller(const std::string& path, const eng::Rect& src);
    /// Frees resampled pictures not drawn for `unusedFrames` frames (0: all of them).
    void dropScaled(uint64_t unusedFrames);
    void drawTextured(SDL_Texture* texture, const SDL_Vertex corners[4], eng::BlendFunc blend);
    void fillTriangles(const std::vector<eng::Vec2>& points, const std::vector<int>& indices, SDL_Color color,
                       eng::BlendFunc blend);
    void fillShape(const eng::ClipBeginCommand& clip, SDL_Color color);
    void compositeShape(const Clip& clip);
    void compositeMask(const Clip& clip);
    SDL_FPoint toPixel(const eng::AffineTransform& local, const eng::Vec2& p) const;

    SDL_Renderer* m_renderer;
    bool m_software = false; // SDL's software renderer, which turns pictures slowly
    std::shared_ptr<FontLibrary> m_fonts;
    SdlFontMetrics m_metrics;
    eng::FrameInfo m_frame;
    uint64_t m_frameCount = 0;
    eng::AffineTransform m_placement;
    SDL_Color m_clearColor{0, 0, 0, 255};
    std::vector<Surface> m_surfaces;
    std::vector<Clip> m_clips;
    std::map<std::string, Picture> m_pictures; // a null texture: could not be loaded
    std::map<uint32_t, Picture> m_targets;
    std::map<std::string, TextPicture> m_texts;
    std::map<std::tuple<std::string, float, float, float, float>, std::optional<SmallerPicture>> m_smaller;
    // The standard set's sheet frames by folder: frame name to page and rectangle.
    std::map<std::string, std::map<std::string, SmallerPicture>> m_standardFrames;
    std::unordered_map<ScaledKey, ScaledPicture, ScaledKeyHash> m_scaled;
    // Turned pictures drawn once, by the frame they were drawn in.
    std::unordered_map<ScaledKey, uint64_t, ScaledKeyHash> m_turnedSeen;
    SDL_Surface* m_givenScreen = nullptr;
    SDL_Surface* m_screenPixels = nullptr; // the screen's pixels when kept pictures blend into them
    bool m_screenAdds = false;             // and glows are added into them too
    // By pixel format: whether SpriteRuns blends, and adds, as SDL does.
    std::map<Uint32, std::pair<bool, bool>> m_drawsLikeSdl;
    long m_scaledPixels = 0;
    std::vector<uint32_t> m_keptPixels; // read back while a resampled picture is made
    struct Scratch {
        SDL_Texture* texture;
        int width;
        int height;
        bool inUse;
    };
    std::vector<Scratch> m_scratch;
    std::vector<SDL_Vertex> m_gridVertices;
    std::vector<int> m_gridIndices;
    SDL_Texture* m_maskResult = nullptr;
    int m_maskResultWidth = 0;
    int m_maskResultHeight = 0;
    std::string m_screenshotPath;
    bool m_screenshotWritten = false;
    int m_placeholders = 0;
};

} // namespace desktop
