// Sprites: which rectangle of which texture, where it sits inside the content, and its draw command.
#include "engine/scene/Sprite.h"

#include "engine/render/RenderVisitor.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace eng {

namespace {

// Keeps a texture and a rectangle of it, and turns them into one quad command per draw. Hand-given
// rectangles come through setTextureRect in points and are scaled to pixels here, while
// setSpriteFrame passes on a frame's pixel rectangle as it is. Both meet in showRect, which stores
// the rectangle in both units, sets the content size and has updateOffsetPosition place the
// picture inside it. draw only reads this stored state.
Rect toPixels(const Rect& points) {
    const float s = SpriteFrame::getContentScaleFactor();
    return Rect(points.origin * s, points.size * s);
}

} // namespace

Sprite* Sprite::create() {
    return eng::create<Sprite>(&Sprite::init);
}

Sprite* Sprite::create(const std::string& filename) {
    // The cast picks one initWithFile overload, since the bare name would be ambiguous as a
    // template argument.
    return eng::create<Sprite>(static_cast<bool (Sprite::*)(const std::string&)>(&Sprite::initWithFile),
                               filename);
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return eng::create<Sprite>(
        static_cast<bool (Sprite::*)(const std::string&, const Rect&)>(&Sprite::initWithFile), filename,
        rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return eng::create<Sprite>(static_cast<bool (Sprite::*)(Texture2D*)>(&Sprite::initWithTexture), texture);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return eng::create<Sprite>(
        static_cast<bool (Sprite::*)(Texture2D*, const Rect&, bool)>(&Sprite::initWithTexture), texture, rect,
        rotated);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return eng::create<Sprite>(&Sprite::initWithSpriteFrameName, name);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return eng::create<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite::~Sprite() {
    ENG_SAFE_RELEASE_NULL(m_spriteFrame);
    ENG_SAFE_RELEASE_NULL(m_texture);
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    // The cache logs the file and the reason when it cannot load it.
    return initWithTexture(TextureCache::getInstance()->addImage(filename));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    return initWithTexture(TextureCache::getInstance()->addImage(filename), rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (texture == nullptr) {
        return false;
    }
    const Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // The qualified call runs this class's init even when a subclass overrides it.
    if (texture == nullptr || !Sprite::init()) {
        return false;
    }
    // On a new sprite the rectangle is still empty, so this first selects the whole texture; the
    // next line then puts the requested rectangle in place.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    // The cache logs an unknown name.
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr || !Sprite::init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::holdFrame(SpriteFrame* frame) {
    // Retains the new frame before releasing the old one, so passing the frame already held cannot
    // destroy it in between.
    if (frame != nullptr) {
        frame->retain();
    }
    ENG_SAFE_RELEASE_NULL(m_spriteFrame);
    m_spriteFrame = frame;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    // The texture goes first because setTexture may fall into setTextureRect, which drops the held
    // frame. For the same reason the rectangle goes through showRect and holdFrame comes last.
    setTexture(frame->getTexture());
    showRect(frame->getRectInPixels(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize());
    holdFrame(frame);
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares texture, rectangle and rotation, not the pointer to the frame, so another frame
    // object with the same values also counts. The trim offset is not compared.
    return frame != nullptr && frame->getTexture() == m_texture &&
           frame->getRectInPixels() == m_rectInPixels && frame->isRotated() == m_rectRotated;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == m_texture) {
        return;
    }
    if (texture != nullptr) {
        texture->retain();
    }
    ENG_SAFE_RELEASE_NULL(m_texture);
    m_texture = texture;
    // Only an empty rectangle is replaced by the whole texture; otherwise the old one stays, even
    // if the new texture has another size.
    if (m_texture != nullptr && m_rect.size == Size::ZERO) {
        const Size size = m_texture->getContentSize();
        setTextureRect(Rect(0, 0, size.width, size.height));
    }
}

void Sprite::setTexture(const std::string& filename) {
    // The null check matters because setTexture(nullptr) would drop the current texture.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(filename)) {
        setTexture(texture);
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // A rectangle given by hand is not a frame of the cache any more.
    holdFrame(nullptr);
    // A zero offset centres the rectangle in the untrimmed size: 20 x 10 inside 40 x 30 sits at
    // (10, 10).
    showRect(toPixels(rect), rotated, Vec2::ZERO, untrimmedSize);
}

void Sprite::showRect(const Rect& rectInPixels, bool rotated, const Vec2& offset, const Size& untrimmedSize) {
    const float s = SpriteFrame::getContentScaleFactor();
    m_rectInPixels = rectInPixels;
    // Points are derived from the pixels, so the two stay in step: 64 x 32 pixels at scale 2 are
    // 32 x 16 points.
    m_rect = Rect(rectInPixels.origin / s, Size(rectInPixels.size.width / s, rectInPixels.size.height / s));
    m_rectRotated = rotated;
    m_frameOffset = offset;
    // Must come before updateOffsetPosition, which reads the content size.
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

void Sprite::updateOffsetPosition() {
    const Size& content = getContentSize();
    // Centres the picture, then shifts it by the frame offset. With content 100 wide, a picture 60
    // wide and an offset of 5, x is 25; mirrored it becomes 100 - 25 - 60 = 15.
    float x = (content.width - m_rect.size.width) / 2 + m_frameOffset.x;
    float y = (content.height - m_rect.size.height) / 2 + m_frameOffset.y;
    // A mirrored sprite mirrors where its trimmed picture sits, so the silhouette does not jump.
    if (m_flippedX) {
        x = content.width - x - m_rect.size.width;
    }
    if (m_flippedY) {
        y = content.height - y - m_rect.size.height;
    }
    m_offsetPosition = Vec2(x, y);
}

void Sprite::setFlippedX(bool flipped) {
    m_flippedX = flipped;
    // The position is worked out afresh from the frame offset, so setting the same flip twice does
    // not mirror it back.
    updateOffsetPosition();
}

void Sprite::setFlippedY(bool flipped) {
    m_flippedY = flipped;
    updateOffsetPosition();
}

void Sprite::draw(RenderVisitor& visitor, const AffineTransform& transform) {
    if (m_texture == nullptr) {
        return;
    }
    QuadCommand quad;
    quad.texturePath = m_texture->getPath();
    quad.textureId = m_texture->getId();
    quad.sourceRect = m_rectInPixels;
    if (m_rectRotated) {
        // Stored turned in the sheet: it occupies height x width pixels there.
        quad.sourceRect.size = Size(m_rectInPixels.size.height, m_rectInPixels.size.width);
    }
    quad.rotated = m_rectRotated;
    quad.flipX = m_flippedX;
    quad.flipY = m_flippedY;
    // Stays upright even for a rotated frame: a 30 x 50 picture is read from a 50 x 30 area but
    // drawn 30 x 50 at scale 1.
    quad.destRect = Rect(m_offsetPosition, m_rect.size);
    quad.transform = transform;
    quad.color = getDisplayedColor();
    quad.opacity = getDisplayedOpacity();
    quad.blend = m_blend;
    visitor.add(getGlobalZOrder(), std::move(quad));
}

} // namespace eng
