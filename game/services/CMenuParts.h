// Small building blocks every menu screen uses: pictures cut from a sheet that stay tappable when the
// art is missing, picture buttons, a touch listener bound to a screen, and the language part of the
// translated picture names.
#pragma once

#include "engine/base/Types.h"
#include "engine/ui/MenuItemSprite.h"

#include <functional>
#include <span>
#include <string>

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Sprite;
class Texture2D;
class Touch;
} // namespace eng

namespace Verdania {

class CMenuParts {
public:
    using BeganHandler = std::function<bool(eng::Touch*, eng::Event*)>;
    using TouchHandler = std::function<void(eng::Touch*, eng::Event*)>;

    /// The texture of a picture file through the texture cache; null (logged by the cache) when missing.
    static eng::Texture2D* LoadTexture(const std::string& path);
    /// A sprite showing `rect` of the texture. Without a texture it is a blank sprite of the rect's size,
    /// so layouts and touch areas stay where the picture would be.
    static eng::Sprite* PictureSprite(eng::Texture2D* texture, const eng::Rect& rect);
    /// A button whose normal and pressed looks both show `rect` of the texture (blank when missing).
    static eng::MenuItemSprite* PictureButton(eng::Texture2D* texture, const eng::Rect& rect,
                                              const eng::MenuItemSprite::Callback& callback);
    /// Shows `rect` of another texture in the same sprite; a missing texture keeps the old picture.
    static void ShowPicture(eng::Sprite* sprite, eng::Texture2D* texture, const eng::Rect& rect);
    /// Registers a one-by-one listener with scene-graph priority on the node, swallowing the touches it
    /// claims; unset handlers are left out. Returns the listener (owned by the dispatcher).
    static eng::EventListenerTouchOneByOne* ListenTouches(eng::Node* node, const BeganHandler& began,
                                                          const TouchHandler& moved = nullptr,
                                                          const TouchHandler& ended = nullptr,
                                                          const TouchHandler& cancelled = nullptr);
    /// Stops every action of the buttons (null entries are skipped, as in the helpers below).
    static void StopButtons(std::span<eng::MenuItemSprite* const> buttons);
    /// Tints the buttons (their pictures follow).
    static void TintButtons(std::span<eng::MenuItemSprite* const> buttons, const eng::Color3B& colour);
    /// Scales the buttons to `scale` over `seconds`, or at once for 0 seconds.
    static void ScaleButtons(std::span<eng::MenuItemSprite* const> buttons, float scale,
                             float seconds = 0.0f);
    /// Plays the title music unless it or track 8 is already playing (track 8 carries on from the
    /// title through the menus).
    static void KeepMenuMusic();
    /// The language part of the names of pictures with words: "_jp" for UI language 0, "_en" for 1
    /// and "" for French, whose pictures carry no language part ("image/Language/help01.png").
    static std::string LanguageSuffix(int language);
};

} // namespace Verdania
