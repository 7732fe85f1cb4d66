// A withered plant: what a plant leaves when its life runs out. It plays the plant's withering animation
// for 300 ticks and then decays into the blue and red food of the plant's species.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitKare : public CUnitBase {
public:
    /// Takes over the dead plant's place, scale, species and animation state (the plant must not delete
    /// that state afterwards), with its picture in the world layer. The creator lists it and retires the
    /// plant.
    explicit CUnitKare(CUnitBase* dead);
    ~CUnitKare() override;

    /// Makes a withered plant of `dead`, lists it, and retires the plant.
    static CUnitKare* CreateFrom(CUnitBase* dead);

    /// Plays the withering, then decays into food.
    void Update(float dt) override;
    /// Advances the animation and shows its frame.
    void UpdateAnimation(float dt) override;
    /// Shows the frame of the current animation cell, mirrored when the cell is.
    void UpdateSpriteTextureSet();
    /// Composes the frame name of the current cell; false for a family without withering frames.
    bool TextureNameSet();
    /// Does nothing.
    static void LoadAnimations();

    /// The last composed frame name.
    char mszFrameName[48] = {};
};

} // namespace Verdania
