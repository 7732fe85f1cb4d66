// Sprite frames and the screen's pixels-per-point factor they are measured with.
#include "engine/textures/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/textures/TextureCache.h"

#include <cmath>

namespace eng {

namespace {
// Frame geometry is stored in pixels and turned into points on request, by dividing by one factor
// that this code shares between frames. Rectangles given in points are multiplied by that factor
// once, at initialisation, so set it before building frames from points: a later change alters the
// points reported but not the pixels stored. The initialisers all end in initWithTextureInPixels,
// which takes the texture reference that the destructor gives back.
float g_contentScaleFactor = 1.0f;
}

void SpriteFrame::setContentScaleFactor(float factor) {
    // The negated comparison also refuses NaN, for which every ordering test is false; isfinite
    // then stops infinity.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        log("SpriteFrame: content scale factor %f refused, keeping %f", static_cast<double>(factor),
            static_cast<double>(g_contentScaleFactor));
        return;
    }
    g_contentScaleFactor = factor;
}

float SpriteFrame::getContentScaleFactor() {
    return g_contentScaleFactor;
}

SpriteFrame::~SpriteFrame() {
    ENG_SAFE_RELEASE_NULL(m_texture);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rectInPoints) {
    float s = g_contentScaleFactor;
    // At factor 2, a 32 x 32 point rectangle at {10,0} becomes 64 x 64 pixels at {20,0}.
    Rect pixels(rectInPoints.origin * s, rectInPoints.size * s);
    return initWithTextureInPixels(texture, pixels, false, Vec2::ZERO, pixels.size);
}

bool SpriteFrame::initWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    if (texture == nullptr) {
        return false;
    }
    // Retaining comes before releasing because the frame may be given the texture it already
    // holds, and releasing first could destroy it.
    texture->retain();
    ENG_SAFE_RELEASE_NULL(m_texture);
    m_texture = texture;
    m_rectInPixels = rectInPixels;
    m_rotated = rotated;
    m_offsetInPixels = offsetInPixels;
    m_originalSizeInPixels = originalSizeInPixels;
    return true;
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rectInPoints) {
    return initWithTexture(TextureCache::getInstance()->addImage(filename), rectInPoints);
}

Rect SpriteFrame::getRect() const {
    float s = g_contentScaleFactor;
    return Rect(m_rectInPixels.origin / s,
                Size(m_rectInPixels.size.width / s, m_rectInPixels.size.height / s));
}

Vec2 SpriteFrame::getOffset() const {
    return m_offsetInPixels / g_contentScaleFactor;
}

Size SpriteFrame::getOriginalSize() const {
    float s = g_contentScaleFactor;
    return Size(m_originalSizeInPixels.width / s, m_originalSizeInPixels.height / s);
}

} // namespace eng
