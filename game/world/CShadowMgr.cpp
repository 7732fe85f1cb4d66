// Shadows of flying units, all cut from one rectangle of the shadow texture.
#include "game/world/CShadowMgr.h"

#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace Verdania {

namespace {
constexpr eng::Rect kShadowRect{71.0f, 163.0f, 127.0f, 63.0f};
} // namespace

const char* const CShadowMgr::mpRefSprite = "image/Combined1/kage.png";

CShadowMgr* CShadowMgr::create() { return eng::create<CShadowMgr>(&CShadowMgr::init); }

void CShadowMgr::LoadShadowTexture() { GetShadowTexture(); }

eng::Texture2D* CShadowMgr::GetShadowTexture() { return eng::TextureCache::getInstance()->addImage(mpRefSprite); }

bool CShadowMgr::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    AddShadow();
    return true;
}

// A missing texture or sprite leaves mpShadowSprite null, yet init() still succeeds: the layer
// exists and its updates do nothing.
void CShadowMgr::AddShadow() {
    eng::Texture2D* texture = GetShadowTexture();
    if (texture == nullptr) {
        return;
    }
    mpShadowSprite = eng::Sprite::createWithTexture(texture, kShadowRect);
    if (mpShadowSprite == nullptr) {
        return;
    }
    mpShadowSprite->setPosition(0.0f, 0.0f);
    // Hidden until the first Update() supplies a position, otherwise the shadow would show at the
    // origin.
    mpShadowSprite->setVisible(false);
    addChild(mpShadowSprite);
}

void CShadowMgr::Update(float x, float y, int size, int) {
    if (mpShadowSprite == nullptr) {
        return;
    }
    // Size 256 means full scale; size 128 gives 0.5 and draws the 127 by 63 cut at 63.5 by 31.5.
    mpShadowSprite->setScale(static_cast<float>(size) / 256.0f);
    mpShadowSprite->setPosition(x, y);
    mpShadowSprite->setVisible(true);
}

void CShadowMgr::DeleteShadow() {
    if (mpShadowSprite == nullptr) {
        return;
    }
    // The pointer is cleared along with the child, since Update() and a repeated DeleteShadow()
    // rely on null to know the sprite is gone.
    removeChild(mpShadowSprite, true);
    mpShadowSprite = nullptr;
}

} // namespace Verdania
