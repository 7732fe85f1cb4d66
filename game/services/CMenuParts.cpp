// Building blocks of the menu screens.
#include "game/services/CMenuParts.h"

#include "engine/actions/ScaleTo.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "game/services/Korvel_SoundManager.h"

namespace Verdania {

// Builds the pictures, buttons and touch listeners of menu screens and adjusts buttons in groups.
// A texture from the cache is cut into sprites, and two such sprites make a button. A null texture
// may be passed all the way through, since the sprite step replaces it with a blank of the same
// size. The functions are static and keep no state here; the music check reads the sound manager's
// current track.
eng::Texture2D* CMenuParts::LoadTexture(const std::string& path) {
    return eng::TextureCache::getInstance()->addImage(path);
}

eng::Sprite* CMenuParts::PictureSprite(eng::Texture2D* texture, const eng::Rect& rect) {
    eng::Sprite* sprite = texture ? eng::Sprite::createWithTexture(texture, rect) : nullptr;
    // Covers both a null texture and a sprite that could not be created from a valid one.
    if (sprite == nullptr) {
        sprite = eng::Sprite::create();
        sprite->setTextureRect(rect);
    }
    return sprite;
}

eng::MenuItemSprite* CMenuParts::PictureButton(eng::Texture2D* texture, const eng::Rect& rect,
                                               const eng::MenuItemSprite::Callback& callback) {
    // Each look gets its own sprite, so the normal and pressed states do not share a node.
    return eng::MenuItemSprite::create(PictureSprite(texture, rect), PictureSprite(texture, rect), callback);
}

void CMenuParts::ShowPicture(eng::Sprite* sprite, eng::Texture2D* texture, const eng::Rect& rect) {
    if (sprite == nullptr) {
        return;
    }
    if (texture != nullptr) {
        sprite->setTexture(texture);
    }
    // Runs without a new texture too, so the old picture is then cut to the new rect.
    sprite->setTextureRect(rect);
}

eng::EventListenerTouchOneByOne* CMenuParts::ListenTouches(eng::Node* node, const BeganHandler& began,
                                                           const TouchHandler& moved,
                                                           const TouchHandler& ended,
                                                           const TouchHandler& cancelled) {
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = began;
    listener->onTouchMoved = moved;
    listener->onTouchEnded = ended;
    listener->onTouchCancelled = cancelled;
    // Tied to the node's place in the scene graph, so what is drawn in front gets the touch first.
    eng::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

void CMenuParts::StopButtons(std::span<eng::MenuItemSprite* const> buttons) {
    for (eng::MenuItemSprite* button : buttons) {
        if (button) {
            button->stopAllActions();
        }
    }
}

void CMenuParts::TintButtons(std::span<eng::MenuItemSprite* const> buttons, const eng::Color3B& colour) {
    for (eng::MenuItemSprite* button : buttons) {
        if (button) {
            button->setColor(colour);
        }
    }
}

void CMenuParts::ScaleButtons(std::span<eng::MenuItemSprite* const> buttons, float scale, float seconds) {
    for (eng::MenuItemSprite* button : buttons) {
        if (button == nullptr) {
            continue;
        }
        // Zero or negative seconds set the scale directly. A timed scale does not stop actions
        // already running; StopButtons does that.
        if (seconds > 0.0f) {
            button->runAction(eng::ScaleTo::create(seconds, scale));
        } else {
            button->setScale(scale);
        }
    }
}

void CMenuParts::KeepMenuMusic() {
    const int playing = Korvel_SoundManager::MusicNowPlaying;
    // Starting track 0 only when needed keeps it from restarting on each menu change.
    if (playing != 0 && playing != 8) {
        Korvel_SoundManager::PlayMusic(0);
    }
}

std::string CMenuParts::LanguageSuffix(int language) {
    switch (language) {
    case 0:
        return "_jp";
    case 1:
        return "_en";
    default:
        return "";
    }
}

} // namespace Verdania
