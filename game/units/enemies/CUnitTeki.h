// The skeleton every invading machine is built on: its class data, the death burst, the separation and
// victim scans, heading, movement, facing by quadrant, shots, shadows and the frame-by-name picture.
#pragma once

#include "game/services/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Verdania {

class CUnitTama;

// What one machine class is: the rows of the machine table, its shared tables and how its frames are
// named. Each class keeps one of these as a constant and hands it to the skeleton.
struct TekiClass {
    int miKind;
    float mfLife;
    float mfLifeMax;
    int miCellW;
    int miCellH;
    const char* mpFirstFrame;
    const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>* mpAnimTables;
    const std::vector<int>* mpAnimHacks;
    const std::vector<int>* mpEatList;
    // A speed-driven animation advances by (gain * mfSpeed + bias) * dt instead of dt.
    float mfAnimSpeedGain;
    float mfAnimSpeedBias;
    // Writes the frame name of a cell (region, column, row) into out (at most n bytes with the end).
    void (*mpFrameName)(char* out, std::size_t n, int region, int column, int row);
};

// Which units a victim scan looks at and when it looks again.
struct VictimScan {
    int miRescanOneIn;     ///< a fresh scan with a chance of one in this many per tick
    int miEarlyTicks;      ///< always scan while the alive count is below this
    bool mbKeepOnlyLiving; ///< the current victim is kept only while it is an animal or plant (30..49)
    float mfMinD2;         ///< qualifying squared distance is above this ...
    float mfMaxD2;         ///< ... and below this
};

class CUnitTeki : public CUnitBase {
public:
    ~CUnitTeki() override;

    /// Advances the picture by dt (speed-driven entries by the class's rate), shows the current frame
    /// on the main and the flash sprite, places the sprite at (x, y - z) and re-orders it by depth.
    void UpdateAnimation(float dt) override;

    /// Separation scan: the nearest other machine of `kind` in this machine's list within 500 gets this
    /// machine as its friend target; out (may be null) receives that squared distance, 250000 when none.
    void FriendScan_SameTekiType(int kind, CUnitBase* ignored, float* out);

    /// Squared distance range test used by every scan: strict on both ends.
    static bool InRange(float d2, float minD2, float maxD2) { return d2 > minD2 && d2 < maxD2; }
    /// Kinds of living forest inhabitants (animals and plants).
    static bool IsAnimalOrPlant(int kind) { return kind >= 30 && kind <= 49; }

    /// The class this machine belongs to (its table row, animations and frame naming).
    const TekiClass& GetClass() const { return mrClass; }

    /// The entry of the class's animation table being played (-1 before the first).
    int miAnimEntry = -1;

protected:
    /// Builds the machine of class c at (x, y): table life, kind, cell, victim kinds, the playback on
    /// entry 0, the main sprite from the first frame (an empty one when the frame is missing), the flash
    /// sprite, and both the picture and the machine in the world layer.
    CUnitTeki(const TekiClass& c, float x, float y);

    /// Sound 3, `count` pieces of debris flying from (x, y), the shadow removed, and the machine ends.
    void DeathBurst(int count, float x, float y);
    /// Keeps or replaces the victim by the rule; returns the best squared distance found (250000 when no
    /// scan ran or nothing qualified within the range).
    float ScanVictims(const VictimScan& rule);

    /// Plays entry `entry` of the class's table: from its start, or keeping frame and time.
    void PlayEntry(int entry, bool restart);
    /// Enters a behaviour state with its clock reset and the animation base `animIndex` on entry
    /// animIndex (restarted or keeping frame and time).
    void EnterState(int state, int animIndex, bool restart);
    /// Both headings towards (x, y).
    void HeadTowards(float x, float y);
    /// Squared distance from the machine to (x, y).
    float Distance2To(float x, float y) const;
    float Distance2To(const CUnitBase* u) const { return Distance2To(u->mfX, u->mfY); }
    /// Direction from the machine to (x, y), in radians.
    float DirectionTo(float x, float y) const;
    /// A wander point within span / 2 of the machine on both axes.
    void WanderAround(int span);
    /// A wander point anywhere in 0..800 x 0..height.
    void WanderAnywhere(int height);
    /// Outside -20..820 on x and -20..maxY on y.
    bool OutsideWanderArea(float maxY) const;
    /// Adds 6.28 to a negative heading or facing.
    void WrapAngles();
    /// One step of mfSpeed * dt along the heading.
    void MoveAlongHeading(float dt);
    /// The facing quadrant 0..3 of mfTargetAngle.
    int FacingQuadrant() const;
    /// Shows the entry of the current animation group that matches the facing (frame and time kept).
    void FaceByQuadrant();

    /// The hurt: the unit flashes and loses `damage`.
    static void Hurt(CUnitBase* victim, float damage);
    /// `count` sparks (kind 291) flying off the unit, speeds scaled down by `divisor`, plus a push.
    static void HitSparks(const CUnitBase* at, int count, float divisor, float pushX = 0.0f,
                          float pushY = 0.0f);
    /// A machine's shot (kind 120) of `type` and animation, listed in the shot list.
    static CUnitTama* LaunchShot(int type, int anim, float x, float y, float z, float vx, float vy, float vz,
                                 int cell);
    /// A bomb dropped from the machine's own position and height, drifting a little.
    void DropBomb();

    /// Creates the shadow (hidden), adds it to the world layer at z-order z and keeps a reference.
    void CreateShadow(int z);
    /// Shows the shadow at (x, y) at `size`.
    void FollowShadow(float x, float y, int size);

    /// Appends the kinds every machine but Richmond hunts, in scan order: the six animal families, then
    /// the plants 40, 41, 42, 44, 43.
    static void AppendForestKinds(std::vector<int>& kinds);
    /// A new shared animation of cells along one row of region `region`; `times` holds one time for
    /// every frame or one per column.
    static Korvel_Lib::Korvel_SpriteAnimation* NewRowAnimation(int region, int row,
                                                               std::initializer_list<int> columns,
                                                               std::initializer_list<float> times,
                                                               bool flipped, bool loop);
    /// Appends the four facings of one animation: the back row, mirrored, the front row, mirrored.
    static void AppendFacingSet(std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& anims, int region,
                                int backRow, int frontRow, std::initializer_list<int> columns,
                                std::initializer_list<float> times, bool loop);
    struct Cell {
        int miColumn;
        int miRow;
        float mfTime;
    };
    /// A new shared animation of arbitrary cells of one region, unmirrored.
    static Korvel_Lib::Korvel_SpriteAnimation* NewCellAnimation(int region, std::initializer_list<Cell> cells,
                                                                bool loop);

    /// The class this machine belongs to.
    const TekiClass& mrClass;

private:
    void ShowCurrentFrame();
    // The cell last shown, so a frame is looked up only when the picture changes.
    int miShownRegion = -1;
    int miShownColumn = -1;
    int miShownRow = -1;
    bool mbShownFlip = false;
};

} // namespace Verdania
