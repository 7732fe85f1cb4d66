// One picture inside a texture: the cell of a sprite sheet a unit shows, with the trimming and
// rotation the packer applied, in pixels and in points.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/textures/Texture2D.h"

#include <string>

namespace eng {

/// A rectangle of a texture. Pixel values are as stored in the sheet; point values are pixels divided
/// by the content scale factor (2 when the high-resolution pictures are used).
/// A rotated frame is stored in the texture turned 90 degrees clockwise: its rect keeps the upright
/// width and height, and it occupies height x width pixels in the texture.
class SpriteFrame : public Ref {
public:
    SpriteFrame() = default;
    ~SpriteFrame() override;

    /// Sets the pixels-per-point factor the director chooses for the screen; values that are not
    /// positive and finite are refused with a log line. Default 1.
    static void setContentScaleFactor(float factor);
    /// The current pixels-per-point factor.
    static float getContentScaleFactor();

    /// A frame showing `rectInPoints` of the texture, untrimmed and upright; false for a null texture.
    bool initWithTexture(Texture2D* texture, const Rect& rectInPoints);
    /// A frame from sheet values in pixels; false for a null texture. The frame holds a reference to
    /// the texture.
    bool initWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                 const Vec2& offsetInPixels, const Size& originalSizeInPixels);
    /// A frame showing `rectInPoints` of an image file loaded through the TextureCache; false (the
    /// cache logs why) when the image cannot be loaded.
    bool initWithTextureFilename(const std::string& filename, const Rect& rectInPoints);

    /// The texture the frame is cut from (held by the frame).
    Texture2D* getTexture() const { return m_texture; }
    /// The frame's rectangle in the texture, in pixels, with the upright width and height.
    const Rect& getRectInPixels() const { return m_rectInPixels; }
    /// The rectangle in points.
    Rect getRect() const;
    /// True when stored turned 90 degrees clockwise.
    bool isRotated() const { return m_rotated; }
    /// Centre of the trimmed picture minus centre of the untrimmed one, in pixels, y up.
    const Vec2& getOffsetInPixels() const { return m_offsetInPixels; }
    /// The offset in points.
    Vec2 getOffset() const;
    /// The untrimmed size, in pixels.
    const Size& getOriginalSizeInPixels() const { return m_originalSizeInPixels; }
    /// The untrimmed size in points: the content size of a sprite showing this frame.
    Size getOriginalSize() const;

private:
    Texture2D* m_texture = nullptr;
    Rect m_rectInPixels;
    bool m_rotated = false;
    Vec2 m_offsetInPixels;
    Size m_originalSizeInPixels;
};

} // namespace eng
