// Off-screen pictures: passes recorded at draw time and handed to the renderer with the frame.
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/RecordingRenderSink.h"
#include "engine/render/RenderVisitor.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// NaN is tested first because std::clamp passes it through and std::lround has no defined result
// for it. Other values are clamped, then rounded with halves going up: 0.5 gives 127.5 and so 128,
// and 1.7 gives 255.
uint8_t toByte(float component) {
    if (std::isnan(component)) {
        return 0;
    }
    return static_cast<uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}
} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    auto* texture = new RenderTexture();
    if (texture->initWithWidthAndHeight(width, height)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    if (m_texture != nullptr) {
        m_texture->release();
    }
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("RenderTexture: size %d x %d is not usable, render texture not made", width, height);
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Rounding can reach zero for a small size, so each side is kept at one pixel or more: width 1
    // at scale 0.25 rounds to 0 and becomes 1, while width 3 at scale 1.5 becomes 5.
    const int pixelsWide = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    auto* texture = new Texture2D();
    if (!texture->initWithSize(pixelsWide, pixelsHigh)) {
        texture->release();
        return false;
    }
    // Stored only once its init has succeeded, so the destructor releases it exactly once, even
    // when the sprite below cannot be made and create deletes this object.
    m_texture = texture;
    m_sprite = Sprite::createWithTexture(m_texture);
    if (m_sprite == nullptr) {
        return false;
    }
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_sprite->setPosition(static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f);
    addChild(m_sprite);
    return true;
}

uint32_t RenderTexture::getTargetId() const {
    // Needs a successful init, as m_texture is null until then.
    return m_texture->getId();
}

Size RenderTexture::getPixelSize() const {
    return m_texture->getContentSizeInPixels();
}

void RenderTexture::openPass(bool clear, const Color4B& color) {
    if (m_open) {
        end();
    }
    if (clear || !Director::getInstance()->isDrawing()) {
        // Whatever the waiting passes would draw is wiped by this one, and frames nobody draws keep no
        // passes at all.
        m_passes.clear();
    }
    // Set even when no pass gets recorded, so begin and end pair up the same way in undrawn frames
    // and renderNode returns quietly instead of logging.
    m_open = true;
    if (!Director::getInstance()->isDrawing()) {
        return;
    }
    Pass pass;
    pass.clear = clear;
    pass.clearColor = color;
    m_passes.push_back(std::move(pass));
}

void RenderTexture::begin() {
    openPass(false, Color4B(0, 0, 0, 0));
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    openPass(true, Color4B(toByte(r), toByte(g), toByte(b), toByte(a)));
}

void RenderTexture::renderNode(Node* node) {
    if (!m_open) {
        log("RenderTexture: renderNode outside begin/end, nothing drawn");
        return;
    }
    if (node == nullptr || m_passes.empty() || !Director::getInstance()->isDrawing()) {
        return;
    }
    RenderVisitor visitor;
    RecordingRenderSink recorded;
    visitor.render(*node, recorded);
    std::vector<RenderCommand>& commands = m_passes.back().commands;
    // Appending keeps call order, so several renderNode calls in one pass add up.
    commands.insert(commands.end(), recorded.commands().begin(), recorded.commands().end());
}

void RenderTexture::end() {
    m_open = false;
}

// Also closes and discards a pass that was open, so a later renderNode needs a new begin. The pass
// left behind has no commands, but visit still sends it because its begin command carries the
// clear.
void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::visit(RenderVisitor& visitor, const AffineTransform& parentTransform) {
    // Returning here keeps the waiting passes queued while the node is hidden.
    if (!isVisible()) {
        return;
    }
    // A pass still open is handed over only once it is closed.
    const size_t ready = m_open && !m_passes.empty() ? m_passes.size() - 1 : m_passes.size();
    const float scale = Director::getInstance()->getContentScaleFactor();
    for (size_t i = 0; i < ready; ++i) {
        Pass& pass = m_passes[i];
        TargetBeginCommand begin;
        begin.targetId = getTargetId();
        begin.pixelSize = getPixelSize();
        begin.clear = pass.clear;
        begin.clearColor = pass.clearColor;
        // Maps points to the target's pixels: at scale 2, point (10, 5) lands on pixel (20, 10).
        begin.transform = AffineTransform::scale(scale, scale);
        TargetEndCommand finish;
        finish.targetId = begin.targetId;
        visitor.beginGroup(getGlobalZOrder(), RenderCommand(begin));
        for (RenderCommand& command : pass.commands) {
            visitor.add(0.0f, std::move(command));
        }
        visitor.endGroup(RenderCommand(finish));
    }
    // The commands of these passes were moved out above, so they must not be sent again. An open
    // pass moves to the front and stays the back element that renderNode appends to.
    m_passes.erase(m_passes.begin(), m_passes.begin() + static_cast<std::ptrdiff_t>(ready));
    Node::visit(visitor, parentTransform);
}

} // namespace eng
