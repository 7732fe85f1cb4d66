// The Dot family (kind 30) and the creature behaviour model every animal family and attacking plant runs:
// hunger, foraging, bites and attacks, reactions to machines, egg laying, death and forest power.
#pragma once

#include "engine/base/Types.h"
#include "game/data/CharPara.h"
#include "game/services/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <cstddef>
#include <vector>

namespace Verdania {

class CFrameTable;
class CUnitList;
class CUnitTama;

class CUnitTen : public CUnitBase {
public:
    /// How a creature picks a new wander destination: on arrival (squared distance below mfArriveSq),
    /// on a one-in-500 draw when mbChance, or when it stands outside the rectangle.
    struct WanderRule {
        float mfArriveSq = 1024.0f;
        bool mbChance = true;
        float mfMinX = 0.0f;
        float mfMaxX = 800.0f;
        float mfMinY = 20.0f;
        float mfMaxY = 560.0f;
    };

    /// How the sheet frame at (column, row) is numbered in a frame name: rows up to miPlainLastRow
    /// count row x 6 + column + 1, rows miActionFirstRow..miActionLastRow count row x miActionRowWidth +
    /// column + miActionOffset, any other row shows frame 1.
    struct FrameNumbering {
        int miPlainLastRow = 99;
        int miActionFirstRow = 0;
        int miActionLastRow = -1;
        int miActionRowWidth = 6;
        int miActionOffset = 0;
    };

    /// A shot fired part-way through a ranged action (the Oozy's spit, the Palm's spore volley).
    struct ShotRule {
        /// The action starts when the enemy is closer than this...
        float mfStartBelow = 120.0f;
        /// ...and the age crosses a multiple of this row field.
        int CharParaRecord::*mpRhythm = nullptr;
        /// First slot of the action's pictures.
        int miSlot = 7;
        /// The shot leaves when the action time passes this many ticks.
        float mfFireAt = 23.0f;
        /// Shoots only at flying machines (else only at machines on the ground).
        bool mbAtFlyers = false;
    };

    /// How the friend scan of step 5 is drawn.
    enum class FriendScanRule {
        RandModulus, ///< Rand() % 100 is 0, or the first tick
        RandInterp,  ///< RandInterp(100) is 0, or the first tick
        None,        ///< never
    };

    /// Everything one creature family sets apart in the shared model: its kind, its class-wide tables,
    /// its body and picture, its animation slots, and the switches for the steps it changes. A family
    /// class builds one of these once and hands it to the protected constructor.
    struct CreatureFamily {
        int miKind = 30;
        std::vector<Korvel_Lib::Korvel_SpriteAnimation*>* mpAnimTables = nullptr;
        std::vector<int>* mpAnimHacks = nullptr;
        std::vector<int>* mpEatList = nullptr;
        /// Copied into mvTekiKinds when set.
        std::vector<int>* mpTekiList = nullptr;
        int miCell = 64;
        eng::Rect mDrawRect{25, 29, 18, 26};
        eng::Rect mHitRect{26, 35, 12, 17};
        /// Frame names are prefix, sheet number, infix, two digits, ".png" ("ten0" 1 "_" 07 ".png").
        const char* mpFramePrefix = "ten0";
        const char* mpFrameInfix = "_";
        /// First slot of each four-slot facing group, and the single slots.
        int miWalkGroup = 0;
        int miAttackGroup = 8;
        int miBiteGroup = 12;
        int miDeathLeftSlot = 16;
        int miDeathRightSlot = 17;
        int miEggSlot = 18;
        int miBiteSound = 16;
        /// A machine within reach is bitten and this sound plays at each strike (-1: the unit only closes
        /// in or backs away).
        int miStrikeSound = -1;
        /// Plants wither into a withered plant on this slot instead of dying into a corpse (-1: animals).
        int miWitherSlot = -1;
        /// Starting scale; below 0 takes the row's mfStartScale.
        float mfStartScale = -1.0f;
        /// The animation index a new unit starts with (-1 keeps the base default and plays slot 0).
        int miStartAnimIndex = 0;
        bool mbFirstWander = true;
        bool mbEarnsForestPower = true;
        bool mbScansFood = true;
        bool mbLaysEggs = true;
        /// Steps 12 and 13: facing slot switch and clamping into the world.
        bool mbFacingSlots = true;
        bool mbClampToWorld = true;
        /// Stops for food when the squared distance is below the reach itself rather than its square.
        bool mbStopWithinReach = false;
        /// A landed bite rescales the food's sprite at once.
        bool mbRescaleFoodOnBite = true;
        FriendScanRule meFriendScan = FriendScanRule::RandModulus;
        /// The friend scan makes this unit its nearest neighbour's friend target (animals separate).
        bool mbMarksNeighbour = true;
        /// Animation advance of a slot whose mirgAnimHacks value is 1: dt times the speed when below 0,
        /// else dt times this rate.
        float mfSwayRate = -1.0f;
        /// The sprite takes mfScale in every animation tick (else only when it grows by a bite).
        bool mbScaleEachTick = false;
        /// The sprite is re-ordered by depth every tick; otherwise it keeps the depth it was added at.
        bool mbReorder = true;
        /// Depth the sprite is added at; below 0 the unit's SettingZOrder() at creation.
        int miFixedZOrder = -1;
        /// The sprite is drawn this far above the unit's position.
        float mfSpriteOffsetY = 0.0f;
        /// The flash copy is mirrored with the main sprite.
        bool mbMirrorFlash = true;
        /// A step of no time leaves the picture as it is.
        bool mbStillAtZeroStep = false;
        FrameNumbering mFrames;
        WanderRule mRoamWander;
        WanderRule mForageWander;
    };

    CUnitTen(int ashu, float x, float y);
    ~CUnitTen() override;

    /// One tick of behaviour (nothing once the creature has left play).
    void Update(float dt) override;
    /// Advances the animation, shows its frame, places the sprite and re-orders it by depth.
    void UpdateAnimation(float dt) override;
    /// Shows the current animation frame on both sprites, mirrored when the frame is flipped. A frame
    /// missing from the loaded sheets leaves the picture as it was.
    virtual void UpdateSpriteTextureSet();
    /// Makes this creature the friend target of its nearest same-kind neighbour within 500 and writes
    /// the best squared distance (250000 when none) to *outDistSq. The first argument is unused.
    void FriendScan_SameType(CUnitBase* unused, float* outDistSq);
    /// Keeps a living food target on 99 ticks in 100; otherwise picks the nearest unit of the eaten
    /// kinds within the food range.
    void FoodScan_Type1();
    /// Picks afresh the nearest machine within 500 that the creature can fight (ground or air).
    void TekiScan_Type1();
    /// Fills the Dot family's class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// `family` with the class-wide tables of the family class `T` (its animations, their advance
    /// values, its food and enemy lists).
    template <typename T> static CreatureFamily WithTablesOf(CreatureFamily family) {
        family.mpAnimTables = &T::pAnimTables;
        family.mpAnimHacks = &T::mirgAnimHacks;
        family.mpEatList = &T::mpSharedEatList;
        family.mpTekiList = &T::mpSharedTekiList;
        return family;
    }
    /// A family preset for the 15-slot layout: attacks from slot 7, bites from 11, dying on 4 and 5,
    /// the egg on 6, the picture scaled every tick, food not rescaled at a bite.
    static CreatureFamily ActionLayoutFamily();
    /// A family preset for the attacking plants: rooted (no first destination, no facing slots, no
    /// clamping, no offspring), scale 0.6 at birth, idle slot 0, attack 1, bite 2 with sound 7,
    /// withering on 4, never a friend target to anyone, drawn at a fixed depth.
    static CreatureFamily AttackingPlantFamily();

    /// A new shared animation of `columns` (in play order) on sheet row `row`, `time` ticks a frame.
    static Korvel_Lib::Korvel_SpriteAnimation* BuildAnimation(int row, const std::vector<int>& columns,
                                                              float time, bool flipped, bool loop);

    /// Facing quarter 0..3 of a facing angle, as the slot choice uses it (a negative angle gives a
    /// negative or zero quarter).
    static int FacingDir(float targetAngle);

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
    /// Per animation: non-zero when its playback follows the unit's speed.
    static std::vector<int> mirgAnimHacks;
    /// Kinds the class eats (or hunts), copied into each unit.
    static std::vector<int> mpSharedEatList;
    /// Kinds the class treats as enemies, copied into each unit.
    static std::vector<int> mpSharedTekiList;

protected:
    /// Builds a creature of `family` (which must outlive it: families are static) at (x, y).
    CUnitTen(int ashu, float x, float y, const CreatureFamily& family);

    /// Fills a 19-slot table with the Dot layout (walk cycles in slots 0-15, death 16 and 17, egg 18).
    static void LoadDotAnimations(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& tables,
                                  std::vector<int>& hacks);
    /// Fills the 15-slot table most families share: walking 0-3 (rows 0 and 1, columns 0-5, `walkTime`
    /// a frame, looping), death 4 (mirrored) and 5 (row 2, columns 0-3, 6 ticks), egg 6 (row 3, column
    /// 0), attacking 7-10 (rows `attackRow` and the next, columns `attackCols`) and biting 11-14 (rows 4
    /// and 5, columns `biteCols`), actions at 4 ticks a frame. Each group runs back view, back view
    /// mirrored, front view, front view mirrored; mirgAnimHacks is 1 for walking, 3 for attacking and
    /// 2 for biting.
    static void LoadFamilyAnimations(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& tables,
                                     std::vector<int>& hacks, float walkTime,
                                     const std::vector<int>& biteCols, int attackRow,
                                     const std::vector<int>& attackCols);

    /// The species row of this unit.
    const CharParaRecord& Row() const;
    const CreatureFamily& Family() const { return mrFamily; }
    /// The slot `index` of this family's table, or nullptr outside it.
    Korvel_Lib::Korvel_SpriteAnimation* Slot(int index) const;
    /// Starts slot `index` from its first frame and makes it the current animation index.
    void StartSlot(int index);

    /// Step 4, life below 0: the animal dies into a corpse. Plants override it to wither.
    virtual void Die();
    /// After the death test: the plants that grow with age do so here. Nothing for animals.
    virtual void GrowWithAge() {}
    /// Step 7.2 while roaming: reacts to the enemy `tekiDist` away (closing in or backing away, or
    /// biting it when the family strikes) or wanders. Answers false when the unit left play and the tick
    /// must end.
    virtual bool ReactToEnemy(float tekiDist, float dt);
    /// Step 8: hungry, the creature heads for food and bites or attacks it.
    virtual void Forage(float dt);
    /// Step 8.3, foraging without a known food: wanders by the family's foraging rule.
    virtual void WanderForFood();
    /// Step 9, egg laying.
    virtual void LayEgg();
    /// Number of the sheet frame at (column, row), for the frame name.
    virtual int FrameNumber(int column, int row) const;
    /// Ticks the animation advances this tick, by the current slot's mirgAnimHacks value.
    virtual float AnimationStep(float dt) const;
    /// Writes the frame name of the current animation frame ("ten01_07.png") into `name`.
    void ComposeFrameName(char* name, size_t size) const;

    /// Picks a new wander destination up to 150 away on each axis.
    void NewWanderDestination();
    /// Walks toward the wander destination, picking a new one as `rule` says.
    void Wander(const WanderRule& rule);
    /// Turns the heading away from a friend closer than 16 on 8 ticks out of 50.
    void Separation();
    /// Three hit sparks flying off (x, y).
    static void SpawnDebris(float x, float y);
    /// Back to walking with no action, from either state change.
    void ResetToWalk();

    /// Step 7.2 of the fighting families: the reaction runs while an action against a machine is under
    /// way or while an enemy within the reaction range is still in play; otherwise the unit wanders.
    bool EnemyReactionEntered(float tekiDist);
    /// A ranged action against the enemy `tekiDist` away: closes in, starts the action by `rule`, backs
    /// away slowly while it lasts (41 ticks). Answers true in the one tick in which the shot leaves.
    bool RangedAction(float tekiDist, const ShotRule& rule);
    /// A friendly shot of `type` on animation `anim` leaving from here along the heading at 3 a tick,
    /// listed with the shots, with its sound.
    CUnitTama* FireShot(int type, int anim);
    /// A close strike at the enemy: starts within reach, stands still for miAttackTicks, then plays
    /// `strikeSound` and hurts the enemy only if it is still in play.
    void BiteEnemy(float tekiDist, int strikeSound);
    /// Takes `power` off the victim's life and marks it hit.
    static void Hurt(CUnitBase* victim, float power);
    /// Squared distance from this unit to `other`.
    float DistSqTo(const CUnitBase* other) const;
    /// The unit list of a kind key (1000: the machines), or nullptr for an unknown key.
    static CUnitList* ListOfKind(int kind);

private:
    const CreatureFamily& mrFamily;
    // The family's pictures by sheet and frame number, shared by every unit of the family.
    CFrameTable* mpFrames = nullptr;
};

} // namespace Verdania
