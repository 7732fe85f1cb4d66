// A picture in the scene: a whole image, a rectangle of one, or a named frame of a sprite sheet, with
// flips, blending, colour and opacity. Units, effects and most screen art are sprites.
#pragma once

#include "engine/render/RenderSink.h"
#include "engine/scene/Node.h"

#include <string>

namespace eng {

class SpriteFrame;
class Texture2D;

/// A node that draws one rectangle of a texture. Its content size is the untrimmed size of what it
/// shows; a trimmed frame is drawn at its offset inside it. The sprite holds a reference to its texture
/// and frame. The create functions return nullptr for a missing picture or frame, after one log line
/// from the cache that looked for it.
class Sprite : public Node {
public:
    /// An empty sprite (no texture; draws nothing until given one).
    static Sprite* create();
    /// The whole image of a file, loaded through the TextureCache.
    static Sprite* create(const std::string& filename);
    /// A rectangle in points of an image file.
    static Sprite* create(const std::string& filename, const Rect& rect);
    /// The whole texture.
    static Sprite* createWithTexture(Texture2D* texture);
    /// A rectangle in points of the texture, optionally stored turned 90 degrees clockwise.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    /// A named frame of the SpriteFrameCache.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    /// A sprite frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    ~Sprite() override;

    /// An empty sprite: anchor at its centre, no texture.
    bool init() override;
    /// The whole image of a file; false when it cannot be loaded.
    bool initWithFile(const std::string& filename);
    /// A rectangle in points of an image file; false when it cannot be loaded.
    bool initWithFile(const std::string& filename, const Rect& rect);
    /// The whole texture; false for null.
    bool initWithTexture(Texture2D* texture);
    /// A rectangle in points of the texture; false for null.
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    /// A named frame; false when the cache has no such frame.
    bool initWithSpriteFrameName(const std::string& name);
    /// A frame; false for null.
    bool initWithSpriteFrame(SpriteFrame* frame);

    /// Shows a frame: its texture, rect, rotation, offset and untrimmed size (the new content size).
    /// A null frame is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    /// Shows a named frame of the cache; an unknown name keeps the current picture (the cache logs it).
    void setSpriteFrame(const std::string& name);
    /// The frame last shown through setSpriteFrame or a frame constructor, else nullptr.
    SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    /// True when the sprite shows exactly this frame's rectangle of this frame's texture.
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    /// Draws from another texture, keeping the rectangle (the whole texture when there was none).
    void setTexture(Texture2D* texture);
    /// Draws from another image file; a missing file keeps the current texture (the cache logs it).
    void setTexture(const std::string& filename);
    /// The texture drawn from, or nullptr.
    Texture2D* getTexture() const { return m_texture; }
    /// Shows a rectangle in points of the texture, upright and untrimmed; it becomes the content size.
    void setTextureRect(const Rect& rect);
    /// Shows a rectangle in points, maybe stored rotated, inside an untrimmed size (the content size).
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    /// The rectangle shown, in points, upright width and height.
    const Rect& getTextureRect() const { return m_rect; }
    /// True when the rectangle is stored turned 90 degrees clockwise in the texture.
    bool isTextureRectRotated() const { return m_rectRotated; }
    /// Where the trimmed picture's lower-left corner sits inside the content, in points.
    const Vec2& getOffsetPosition() const { return m_offsetPosition; }

    /// Mirrors the picture left-right (the trimmed offset mirrors with it).
    void setFlippedX(bool flipped);
    /// True when mirrored left-right.
    bool isFlippedX() const { return m_flippedX; }
    /// Mirrors the picture top-bottom.
    void setFlippedY(bool flipped);
    /// True when mirrored top-bottom.
    bool isFlippedY() const { return m_flippedY; }
    /// Sets how the picture blends (normal or additive).
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    /// How the picture blends.
    BlendFunc getBlendFunc() const { return m_blend; }

    /// Emits the textured quad in the displayed colour and opacity.
    void draw(RenderVisitor& visitor, const AffineTransform& transform) override;

private:
    void showRect(const Rect& rectInPixels, bool rotated, const Vec2& offset, const Size& untrimmedSize);
    void updateOffsetPosition();
    void holdFrame(SpriteFrame* frame);

    Texture2D* m_texture = nullptr;       // retained
    SpriteFrame* m_spriteFrame = nullptr; // retained
    Rect m_rect;                          // points, upright
    Rect m_rectInPixels;                  // pixels, upright
    bool m_rectRotated = false;
    Vec2 m_frameOffset; // trimmed centre minus untrimmed centre, points
    Vec2 m_offsetPosition;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blend = BlendFunc::Normal;
};

} // namespace eng
