// The base of every unit in the forest world: position, kind, life, timers, targets and pictures, plus
// the shared behaviours the world update, god zaps, the reticle and the species code all lean on.
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace eng {
class Sprite;
}
namespace Korvel_Lib {
class Korvel_SpriteAnimation;
class Korvel_SpriteAnimation_State;
} // namespace Korvel_Lib

namespace Verdania {

class CShadowMgr;

// A unit is a node of the world layer that draws nothing itself: its picture `mpSprite` is a sibling
// in the world layer, so the species code can re-order it by depth without moving the unit.
class CUnitBase : public eng::Layer {
public:
    CUnitBase();
    ~CUnitBase() override;

    /// The food target is set and still alive.
    virtual bool FoodTargetExists();
    /// The enemy target is set and still alive.
    virtual bool TekiTargetExists();
    /// The friend target is set and still alive.
    virtual bool FriendTargetExists();
    /// One simulation step of dt ticks; the base does nothing.
    virtual void Update(float dt);
    /// Does nothing.
    virtual void CullQuad();
    /// Advances the picture by dt ticks; the base does nothing.
    virtual void UpdateAnimation(float dt);

    /// Steps the alive and animation clocks by dt ticks and counts damaged steps.
    void UpdateCommon(float dt);
    /// Steps the behaviour-state clock by dt ticks.
    void IncrementUnitStateCount(float dt);
    /// Restarts the behaviour-state clock.
    void ResetUnitStateCount();
    /// Restarts the animation clock.
    void ResetAnimStateCount();
    /// True in the step in which the alive time crosses a multiple of n (n >= 1; n < 1 answers false).
    bool AliveCountModulus(int n) const;
    /// True in the step in which the behaviour-state time crosses a multiple of n (n >= 1).
    bool UnitStateCountModulus(int n) const;
    /// True exactly in the step in which the behaviour-state time reaches n.
    bool UnitStateCountEquals(int n) const;
    /// Clamps the position to the wandering area: x 0..800, y 20..560.
    void WanderBoundsCheck();
    /// 9999 without an enemy target; otherwise the distance to it, turning both headings towards it.
    float TekiDetect();
    /// The depth at which the picture is drawn: lower units in front, lifted units further in front.
    int SettingZOrder() const;
    /// Flashes the picture white for 0.05 s, except on seeds, eggs, withered plants, corpses, effects
    /// and friendly shots.
    void UnitDamageFlash();
    /// Destroys the unit object itself; nothing for a null unit.
    static void PerfectDestroy(CUnitBase* unit);
    /// Does nothing in the base.
    void Destroy();
    /// Does nothing in the base.
    void CreateLifeBar();

    /// Adds the picture (at the given depth) and then the unit itself to the world layer, which keeps
    /// both alive from then on. Without a world layer both stay loose and the autorelease pool frees
    /// the unit at the end of the frame. The picture may be null.
    void AddToWorld(eng::Sprite* sprite, int spriteZOrder);
    /// Creates the additive white copy of the picture used by the damage flash (hidden, a child of
    /// `mpSprite`). Needs `mpSprite`.
    void CreateFlashSprite();
    /// A new animation for a unit class's table; it lives until the process ends, shared by every unit
    /// of the class.
    static Korvel_Lib::Korvel_SpriteAnimation* NewSharedAnimation();
    /// Ends the unit: `miAlive` 0 and listed for removal at the end of the step. Calling it twice
    /// lists it once.
    void Retire();
    /// Takes the shadow (picture and layer) out of the world for good; nothing without a shadow.
    void RemoveShadow();

    int miAshu = 0;
    int miAlive = 1;
    int miKindOne = 0;
    int miKindTwo = 0;
    int miAnimMode = 0;
    int miAnimCount = 0;
    float mfAnimTime = 0.0f;
    float mfAnimTimePrev = 0.0f;
    int miUnitState = 0;
    int miUnitStateCount = 0;
    float mfUnitStateTime = 0.0f;
    float mfUnitStateTimePrev = 0.0f;
    int miFoodMark = 0;
    int miAliveCount = 0;
    float mfAliveTime = 0.0f;
    float mfAliveTimePrev = 0.0f;
    int miBlueFood = 0;
    int miRedFood = 0;
    int miDamaged = 0;
    int miDamagedTicks = 0;
    float mfX = 300.0f;
    float mfY = 300.0f;
    float mfZ = 0.0f;
    float mfVX = 0.0f;
    float mfVY = 0.0f;
    float mfVZ = 0.0f;
    float mfAngle = 0.0f;
    float mfTargetAngle = 0.0f;
    float mfAngleSpeed = 0.0f;
    float mfSpeed = 0.0f;
    float mfWanderX = 0.0f;
    float mfWanderY = 0.0f;
    float mfLife = 30.0f;
    float mfLifeMax = 60.0f;
    float mfScale = 0.5f;
    float mfCycle = 1.0f;
    int miBossPattern = 0;
    /// Owned by the unit (deleted in the destructor unless handed over to a corpse or withered plant).
    Korvel_Lib::Korvel_SpriteAnimation_State* mpAnimState = nullptr;
    /// Not owned: a child of the world layer.
    eng::Sprite* mpSprite = nullptr;
    /// Not owned: a child of `mpSprite`.
    eng::Sprite* mpFlashSprite = nullptr;
    int miAnimIndex = -1;
    int miCellW = 64;
    int miCellH = 64;
    eng::Rect mDrawRect;
    eng::Rect mHitRect;
    std::vector<int> mvEatKinds;
    std::vector<int> mvTekiKinds;
    CUnitBase* mpFriendTarget = nullptr;
    CUnitBase* mpFeedTarget = nullptr;
    CUnitBase* mpTekiTarget = nullptr;
    CUnitBase* mpFoodTarget = nullptr;
    /// A counted reference, taken by the units that fly or float.
    CShadowMgr* mpShadow = nullptr;
    eng::Rect mTexRect;
    int miColour = 0;
    /// Set only inside the world's removal pass, for the units leaving the world in it.
    bool mbLeaving = false;

    // The friend, food and enemy scans have per-species signatures; each species class declares its
    // own under these names.
};

} // namespace Verdania
