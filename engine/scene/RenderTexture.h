// An off-screen picture the game draws nodes into and shows through a sprite: the play field is seen
// through one, and the loupe magnifies another. Lost targets are rebuilt by making a new one.
#pragma once

#include "engine/render/RenderSink.h"
#include "engine/scene/Node.h"

#include <vector>

namespace eng {

class Sprite;
class Texture2D;

/// A render target of a fixed size, shown by its sprite (a child, anchored at the middle of this
/// node). Drawing happens in passes: begin (optionally clearing), renderNode for each node to draw,
/// end. A pass records what the nodes look like at that moment; the recorded commands reach the
/// renderer the next time this node is drawn, just before its sprite, so the picture stays until the
/// next pass changes it. A pass that clears drops the passes still waiting before it.
class RenderTexture : public Node {
public:
    /// A new autoreleased render texture of `width` × `height` points (pixels: times the content
    /// scale factor); sizes <= 0 fail with a log line.
    static RenderTexture* create(int width, int height);

    RenderTexture();
    ~RenderTexture() override;

    /// Sets the target up; false for sizes <= 0.
    virtual bool initWithWidthAndHeight(int width, int height);

    /// The sprite showing the target.
    Sprite* getSprite() const { return m_sprite; }
    /// The id the renderer knows the target by (the sprite's texture id).
    uint32_t getTargetId() const;
    /// The target's size in pixels.
    Size getPixelSize() const;

    /// Opens a pass that draws over the current picture. A pass already open is closed first.
    void begin();
    /// Opens a pass that first clears the picture to the colour (components 0..1).
    void beginWithClear(float r, float g, float b, float a);
    /// Draws the node and its subtree into the open pass through the node's own position, scale and
    /// rotation (not its parents'). A hidden node draws nothing. Without an open pass: logged, ignored.
    void renderNode(Node* node);
    /// Closes the open pass; without one: ignored.
    void end();
    /// Clears the picture to the colour (components 0..1): a pass with nothing drawn in it.
    void clear(float r, float g, float b, float a);
    /// True while a pass is open.
    bool isDrawing() const { return m_open; }

    /// Hands the waiting passes to the renderer, then draws the sprite.
    void visit(RenderVisitor& visitor, const AffineTransform& parentTransform) override;

private:
    struct Pass {
        bool clear = false;
        Color4B clearColor;
        std::vector<RenderCommand> commands;
    };
    void openPass(bool clear, const Color4B& color);

    Texture2D* m_texture = nullptr; // retained
    Sprite* m_sprite = nullptr;     // a child
    std::vector<Pass> m_passes;     // recorded, not yet handed to the renderer
    bool m_open = false;
};

} // namespace eng
