// The letterbox bands.
#include "game/app/Margin.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"

namespace Verdania {

namespace {

// Lays four picture bands around a content area centred in the visible size. init() works out that
// area's origin once and hands each band's picture, cut-out and centre to AddBand(), which makes
// the band a child of the layer; a missing texture or sprite costs only that one band.
void AddBand(eng::Layer* layer, eng::Texture2D* texture, const eng::Rect& rect, const eng::Vec2& centre,
             bool flipped) {
    if (texture == nullptr) {
        return;
    }
    eng::Sprite* band = eng::Sprite::createWithTexture(texture, rect);
    if (band == nullptr) {
        return;
    }
    band->setFlippedX(flipped);
    band->setFlippedY(flipped);
    band->setPosition(centre);
    band->setGlobalZOrder(Margin::kBandGlobalZOrder);
    layer->addChild(band);
}

} // namespace

Margin* Margin::create() {
    return eng::create<Margin>(&Margin::init);
}

bool Margin::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;
    // Lower left corner of the content area in visible coordinates: a visible size of 1280 x 720
    // gives 160 and 88.
    const float ox = (w - 960.0f) / 2.0f;
    const float oy = (h - 544.0f) / 2.0f;
    eng::TextureCache* textures = eng::TextureCache::getInstance();

    eng::logInfo("size.height=%f", h);
    eng::Texture2D* horizontal = textures->addImage("image/bsk_frame_0.png");
    const eng::Rect horizontalRect(0.0f, 0.0f, 960.0f, 256.0f);
    // The centre lies half a band, 128, beyond the content's top edge at 544, so the band's lower
    // edge touches it. Flipping both axes turns the shared picture half round, so the same picture
    // edge faces the content above and below.
    AddBand(this, horizontal, horizontalRect, eng::Vec2(w / 2.0f, 672.0f + oy), true);
    AddBand(this, horizontal, horizontalRect, eng::Vec2(w / 2.0f, -128.0f + oy), false);

    eng::Texture2D* right = textures->addImage("image/bsk_frame_right_0.png");
    eng::Texture2D* left = textures->addImage("image/bsk_frame_left_0.png");
    eng::logInfo("size.width=%f", w);
    const eng::Rect verticalRect(0.0f, 0.0f, 256.0f, 544.0f);
    AddBand(this, right, verticalRect, eng::Vec2(1088.0f + ox, h / 2.0f), false);
    AddBand(this, left, verticalRect, eng::Vec2(-128.0f + ox, h / 2.0f), false);
    return true;
}

} // namespace Verdania
