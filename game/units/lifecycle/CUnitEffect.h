// A visual effect: the short-lived picture behind every spark, flash, puff of smoke, splash, beam and
// piece of debris. It moves, grows or shrinks and ends; it never touches another unit.
#pragma once

#include "game/services/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <string>
#include <vector>

namespace eng {
class Texture2D;
}

namespace Verdania {

class CUnitEffect : public CUnitBase {
public:
    /// The number of effect types (animations), 0..14.
    static constexpr int kTypeCount = 15;

    /// An effect of `kind` (290..304: how its picture is made) and `type` (0..14: animation and motion),
    /// with its picture in the world layer. The creator sets the rest (or uses CreateEffect).
    CUnitEffect(int kind, int type);
    ~CUnitEffect() override;

    /// Makes an effect the way every maker does: alive, kind two = kind, scale, position, height, angle,
    /// the three speeds and the spin set, alive time 0, and listed in the effect list.
    static CUnitEffect* CreateEffect(int kind, int type, float scale, float x, float y, float z, float angle,
                                     float vx, float vy, float vz, float spin);
    /// `count` sparks (kind 291) flying off (x, y) at height z: each drawn across within spread / 2 either
    /// way, up by less than `spread`, and a spin, all divided by `divisor`.
    static void ThrowSparks(int count, float x, float y, float z, int spread, float divisor);

    /// Fills the motion and life data of a type; unknown types keep the defaults.
    void SetTypeData(int type);
    /// Grows or shrinks, moves, and ends when its life (or its scale, for smoke) runs out.
    void Update(float dt) override;
    /// Advances the picture and places, scales and turns the sprite.
    void UpdateAnimation(float dt) override;
    /// Does nothing.
    void AddAnimQuad() {}

    /// Loads the seven effect textures once.
    static void PreLoadSprites();
    /// Loads the textures and builds the 15 animations once.
    static void LoadAnimations();

    float mfScaleRate = 0.0f;
    int miLifeTicks = 1;
    float mfDamping = 1.0f;
    float mfGravityY = 0.0f;
    float mfGravityZ = 0.0f;
    bool mbDieWhenShrunk = false;

    /// The effect texture of a sprite index, from the texture cache (which reloads it should it have been
    /// emptied); nullptr for an unknown index or a missing picture.
    static eng::Texture2D* GetEffTexture(int index);
    /// The effect textures' files by sprite index.
    static std::vector<std::string> pEffTexture;
    /// One animation per type.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;

private:
    void End();
};

} // namespace Verdania
