// A corpse: what an animal leaves when it dies. It plays the animal's death animation for 300 ticks and
// then decays into the blue and red food of its species, unless a meat eater finishes it first.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitShitai : public CUnitBase {
public:
    /// Takes over the dead animal's place, scale, species and animation state (the animal must not
    /// delete that state afterwards), with its picture in the world layer. The creator lists it and
    /// retires the animal.
    explicit CUnitShitai(CUnitBase* dead);
    ~CUnitShitai() override;

    /// Makes a corpse of `dead`, lists it, and retires the animal.
    static CUnitShitai* CreateFrom(CUnitBase* dead);

    /// Plays the death, then decays into food; an eaten-up corpse does nothing.
    void Update(float dt) override;
    /// Advances the animation, shows its frame and its (shrinking) scale.
    void UpdateAnimation(float dt) override;
    /// Shows the frame of the current animation cell, mirrored when the cell is.
    void UpdateSpriteTextureSet();
    /// Composes the frame name while the current cell lies on the death row; false otherwise.
    bool TextureNameSet();
    /// Deletes the animation state once (an eater calls this when it finishes the corpse).
    void ReleaseAnimState();
    /// Does nothing.
    static void LoadAnimations();

    /// The last composed frame name.
    char mszFrameName[48] = {};
};

} // namespace Verdania
