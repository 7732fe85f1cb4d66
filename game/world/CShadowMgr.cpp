// Shadows of flying units, all cut from one rectangle of the shadow texture.
#include "game/world/CShadowMgr.h"

#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace Verdania {

namespace {
constexpr const char* kShadowTexture = "image/Combined1/kage.png";
constexpr eng::Rect kShadowRect{71.0f, 163.0f, 127.0f, 63.0f};
} // namespace

eng::Texture2D* CShadowMgr::mpRefSprite = nullptr;

CShadowMgr* CShadowMgr::create() { return eng::create<CShadowMgr>(&CShadowMgr::init); }

void CShadowMgr::LoadShadowTexture() {
    if (mpRefSprite != nullptr) {
        return;
    }
    // The texture cache keeps the picture for the life of the process; this is a shortcut to it.
    mpRefSprite = eng::TextureCache::getInstance()->addImage(kShadowTexture);
}

void CShadowMgr::ReleaseShadowTexture() { mpRefSprite = nullptr; }

bool CShadowMgr::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    AddShadow();
    return true;
}

void CShadowMgr::AddShadow() {
    if (mpRefSprite == nullptr) {
        return;
    }
    mpShadowSprite = eng::Sprite::createWithTexture(mpRefSprite, kShadowRect);
    if (mpShadowSprite == nullptr) {
        return;
    }
    mpShadowSprite->setPosition(0.0f, 0.0f);
    mpShadowSprite->setVisible(false);
    addChild(mpShadowSprite);
}

void CShadowMgr::Update(float x, float y, int size, int) {
    if (mpShadowSprite == nullptr) {
        return;
    }
    mpShadowSprite->setScale(static_cast<float>(size) / 256.0f);
    mpShadowSprite->setPosition(x, y);
    mpShadowSprite->setVisible(true);
}

void CShadowMgr::DeleteShadow() {
    if (mpShadowSprite == nullptr) {
        return;
    }
    removeChild(mpShadowSprite, true);
    mpShadowSprite = nullptr;
}

} // namespace Verdania
