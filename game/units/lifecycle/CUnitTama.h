// A projectile: every shot in the world. Its kind two is the shot type: 130 rocket, 131 bomb, 132 nuclear
// bomb (machines' shots, kind 120), 140 spit and 296 spore (friends' shots, kind 121). Each flies its
// own way and ends in exactly one explosion.
#pragma once

#include "game/services/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <string>
#include <vector>

namespace eng {
class Texture2D;
}

namespace Verdania {

class CUnitTama : public CUnitBase {
public:
    /// A shot of `type` showing animation entry `anim`, its picture (and for bombs, nuclear bombs and
    /// spores its shadow) in the world layer. The firing code sets kinds, position, speeds and spin.
    CUnitTama(int type, int anim);
    ~CUnitTama() override;

    /// One tick of flight for the shot's type, then the clocks and the picture.
    void Update(float dt) override;
    /// Advances the picture; rockets and bombs cut their cell from the texture.
    void UpdateAnimation(float dt) override;

    void UpdateRocket(float dt);
    void UpdateBomb(float dt);
    void UpdateNuclear(float dt);
    void UpdateSpit(float dt);
    void UpdateAntiAir(float dt);

    /// Hurts an animal or plant within 64 by 25.
    void CheckRocketHit(CUnitBase* unit);
    /// Hurts an animal or plant within 100 by 30.
    void CheckBombHit(CUnitBase* unit);
    /// Hurts an animal or plant within 200 by 300.
    void CheckNuclearHit(CUnitBase* unit);
    /// Hurts a ground machine (not Peepo, not U.F.Ahh!) still standing within 50 by the row's ground power.
    void CheckSpitHit(CUnitBase* unit);
    /// Sounds for a flying machine and hurts it by the row's air power when within 150.
    void CheckAntiAirHit(CUnitBase* unit);

    /// Loads the seven shot textures once.
    static void PreLoadSprites();
    /// Loads the textures and builds the 14 one-frame animations once.
    static void LoadAnimations();

    /// The shot texture of a sprite index, from the texture cache (which reloads it should it have been
    /// emptied); nullptr for an unknown index or a missing picture.
    static eng::Texture2D* GetTamaTexture(int index);
    /// The shot textures' files by sprite index.
    static std::vector<std::string> pTamaTexture;
    /// The 14 animations.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;

private:
    bool HasShadow() const;
    void Explode();
    // Walks the plant and animal lists in their fixed order.
    template <typename Check> void ForEachPlantAndAnimal(float reach, Check check);
};

} // namespace Verdania
