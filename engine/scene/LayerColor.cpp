// The colour layer.
#include "engine/scene/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/RenderVisitor.h"

namespace eng {

// Draws the content rectangle in a single colour. Both create calls and init end in the
// three-argument initWithColor, which keeps the colour and alpha as the node's own colour and
// opacity. draw reads the displayed values instead, so a cascading parent's tint and fade reach
// the fill.
LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    layer->initWithColor(color);
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Sets the design resolution as size, so the requested size has to follow it. The call is
    // qualified because a plain init() would return here through LayerColor::init without end.
    Layer::init();
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(RenderVisitor& visitor, const AffineTransform& transform) {
    const Color4B c(getDisplayedColor(), getDisplayedOpacity());
    RectCommand rect;
    rect.rect = Rect(0, 0, getContentSize().width, getContentSize().height);
    rect.transform = transform;
    rect.bottomLeft = rect.bottomRight = rect.topLeft = rect.topRight = c;
    visitor.add(getGlobalZOrder(), std::move(rect));
}

} // namespace eng
