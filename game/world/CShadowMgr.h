// The ground shadow of a unit that flies or floats: a flat ellipse at its ground position while the
// unit itself is drawn higher up.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
class Texture2D;
} // namespace eng

namespace Verdania {

class CShadowMgr : public eng::Layer {
public:
    /// A new autoreleased shadow layer with its (hidden) shadow sprite, or nullptr.
    static CShadowMgr* create();
    /// Loads the shadow texture into the texture cache; a missing picture is logged.
    static void LoadShadowTexture();
    /// The shadow texture, from the texture cache (reloaded should the cache have been emptied), or
    /// nullptr when the picture is missing.
    static eng::Texture2D* GetShadowTexture();

    /// Initialises the layer and adds the shadow.
    bool init() override;
    /// Creates the shadow sprite from its rectangle of the shadow texture, hidden at (0, 0).
    void AddShadow();
    /// Shows the shadow at (x, y) scaled size / 256; nothing after DeleteShadow(). The last argument is
    /// not used.
    void Update(float x, float y, int size, int unused);
    /// Removes the shadow sprite; later updates do nothing.
    void DeleteShadow();

    /// The shadow, or nullptr after DeleteShadow() (or when the texture is missing).
    eng::Sprite* mpShadowSprite = nullptr;

    /// The shadow texture's file, shared by every shadow.
    static const char* const mpRefSprite;
};

} // namespace Verdania
