// The contract between the scene graph and a drawing backend: the plain commands a frame is made of
// and the operations a sink provides. A headless run uses a sink that draws nothing; the desktop host
// turns the same commands into SDL calls. Coordinates are design points with y up; every command
// carries the full affine transform from its local space to the frame (or the open render target).
#pragma once

#include "engine/base/Types.h"
#include "engine/render/AffineTransform.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace eng {

/// How a drawn colour combines with what is already there.
enum class BlendFunc : uint8_t {
    Normal,   ///< source-over with the source's alpha
    Additive, ///< source times its alpha added to the destination (glows, sparks)
};

/// Horizontal placement of text lines inside the text box.
enum class TextHAlignment : uint8_t { Left, Center, Right };
/// Vertical placement of the text block inside the text box.
enum class TextVAlignment : uint8_t { Top, Center, Bottom };

/// A rectangle of a texture drawn through a transform (sprites, render targets shown as sprites).
struct QuadCommand {
    std::string texturePath;   ///< full path of the image file; empty for a render target
    uint32_t textureId = 0;    ///< render-target id when texturePath is empty, else the texture's id
    Rect sourceRect;           ///< pixels in the texture, origin top-left; for a rotated frame the
                               ///< rect as stored in the sheet (width and height already swapped)
    bool rotated = false;      ///< stored turned 90 degrees clockwise in the sheet: draw it turned back
    bool flipX = false;        ///< mirror left-right inside the destination
    bool flipY = false;        ///< mirror top-bottom inside the destination
    Rect destRect;             ///< local points the picture covers, unrotated (y up)
    AffineTransform transform; ///< local points to frame points
    Color3B color;             ///< multiplied with the texture's colours
    uint8_t opacity = 255;     ///< 0 transparent .. 255 opaque, multiplied with the texture's alpha
    BlendFunc blend = BlendFunc::Normal;
};

/// A filled rectangle with a colour per corner (equal corners for a plain colour layer).
struct RectCommand {
    Rect rect;                 ///< local points
    AffineTransform transform; ///< local points to frame points
    Color4B bottomLeft;        ///< corner colours, alpha already multiplied by the node's opacity
    Color4B bottomRight;
    Color4B topLeft;
    Color4B topRight;
    BlendFunc blend = BlendFunc::Normal;
};

/// A filled polygon (convex or not, no self-intersection) with an optional border.
struct PolygonCommand {
    std::vector<Vec2> points;  ///< local points in order around the outline
    AffineTransform transform; ///< local points to frame points
    Color4B fill;              ///< alpha 0 draws no fill
    float borderWidth = 0.0f;  ///< in local points; 0 draws no border
    Color4B border;
    BlendFunc blend = BlendFunc::Normal;
};

/// A block of text laid out in a box.
struct TextCommand {
    std::string text;        ///< UTF-8, "\n" starts a new line
    std::string fontFile;    ///< full path of the TrueType file
    float fontSize = 12.0f;  ///< points
    float lineHeight = 0.0f; ///< points between baselines; 0 uses the font's own
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    Size dimensions;           ///< the box in local points from (0, 0); zero width means no wrapping
    Color4B color;             ///< alpha already multiplied by the node's opacity
    AffineTransform transform; ///< local points to frame points
};

/// What shape a clip lets through.
enum class StencilKind : uint8_t {
    Rect,   ///< the rectangle `rect`
    Circle, ///< the disc `center`, `radius`
    Node,   ///< the pixels drawn by the stencil's own commands (see RenderSink::endClipStencil)
};

/// Opens a clip: until the matching end, only what falls inside (or outside, inverted) is drawn.
struct ClipBeginCommand {
    StencilKind kind = StencilKind::Rect;
    Rect rect;                   ///< for Rect, local points
    Vec2 center;                 ///< for Circle, local points
    float radius = 0.0f;         ///< for Circle, local points
    AffineTransform transform;   ///< local points of the clip shape to frame points
    float alphaThreshold = 1.0f; ///< for Node: a stencil pixel counts when its alpha exceeds this (0..1)
    bool inverted = false;       ///< draw only outside the shape
};

/// Ends the stencil's own commands of a node-shaped clip; the clipped content follows.
struct ClipStencilEndCommand {};
/// Closes the innermost open clip.
struct ClipEndCommand {};

/// Redirects drawing into an off-screen target until the matching end.
struct TargetBeginCommand {
    uint32_t targetId = 0; ///< names the target; a QuadCommand with this textureId shows it
    Size pixelSize;        ///< the target's size in pixels
    bool clear = true;     ///< clear to `clearColor` before drawing
    Color4B clearColor{0, 0, 0, 0};
    AffineTransform transform; ///< design points to target pixels for the commands inside
};
/// Returns drawing to the previous target.
struct TargetEndCommand {
    uint32_t targetId = 0;
};

/// Any one command, in the order a frame emits them.
using RenderCommand =
    std::variant<QuadCommand, RectCommand, PolygonCommand, TextCommand, ClipBeginCommand,
                 ClipStencilEndCommand, ClipEndCommand, TargetBeginCommand, TargetEndCommand>;

/// What a frame needs before its first command.
struct FrameInfo {
    Size designSize;     ///< the design resolution in points
    Size frameSize;      ///< the window or screen in pixels
    Rect viewport;       ///< where the design area lands in the frame, pixels, origin top-left
    float scaleX = 1.0f; ///< frame pixels per design point
    float scaleY = 1.0f;
    uint64_t frameNumber = 0; ///< frames drawn since the director started
};

/// A drawing backend. The director calls beginFrame, then the commands in draw order, then endFrame,
/// once per drawn frame, on the main thread. A sink never changes the scene.
class RenderSink {
public:
    virtual ~RenderSink() = default;

    /// Starts a frame: clear the screen, set up the mapping from design points to pixels.
    virtual void beginFrame(const FrameInfo& frame) = 0;
    /// Draws a rectangle of a texture; a missing texture draws nothing.
    virtual void drawQuad(const QuadCommand& quad) = 0;
    /// Fills a rectangle with its corner colours blended across it.
    virtual void drawRect(const RectCommand& rect) = 0;
    /// Fills a polygon and strokes its border.
    virtual void drawPolygon(const PolygonCommand& polygon) = 0;
    /// Draws laid-out text; a missing font falls back to a default one.
    virtual void drawText(const TextCommand& text) = 0;
    /// Opens a clip region; clips nest and each one narrows the one around it.
    virtual void beginClip(const ClipBeginCommand& clip) = 0;
    /// For a node-shaped clip: the commands since beginClip were the stencil, content follows.
    virtual void endClipStencil() = 0;
    /// Closes the innermost clip.
    virtual void endClip() = 0;
    /// Redirects the following commands into an off-screen target (created or resized as needed).
    virtual void beginTarget(const TargetBeginCommand& target) = 0;
    /// Returns to the target open before the matching beginTarget.
    virtual void endTarget(const TargetEndCommand& target) = 0;
    /// Finishes the frame: present it.
    virtual void endFrame() = 0;

    /// Hands one command to the matching operation above.
    void submit(const RenderCommand& command);
};

} // namespace eng
