// The world layer of a mission: every unit and unit picture is its child. Once per frame it applies god
// zaps, steps every unit list in a fixed order, removes finished units, merges the units created during
// the step, compacts list storage and spawns the machines the stage schedule calls for.
#pragma once

#include "engine/scene/Layer.h"
#include "game/data/CLoadStage.h"

namespace Verdania {

class CUnitBase;
class CUnitList;

class CUnitRender : public eng::Layer {
public:
    /// A new autoreleased world of the stage set with CLoadStage::SetStageNum, or nullptr.
    static CUnitRender* create();
    ~CUnitRender() override;

    /// Registers the layer as the world node, reads the stage's two files and places its starting
    /// seeds and eggs.
    bool init() override;
    /// One world step of dt seconds (the play field passes dt times the game speed).
    void update(float dt) override;

    /// Empties every list, then places the starting units.
    void InitUnitSet();
    /// Creates the starting seeds and eggs of the stage's initial table, in file order.
    void CreateEntities();
    /// Steps the unit lists in their fixed order, `ticks` ticks each.
    void ListUpdates(float ticks);
    /// Removes the finished units listed in the off list (those still in their kind's list), then
    /// empties it: every target held on them dropped in one sweep, one pass per list they leave and one
    /// over the world layer, units and pictures leaving in the off list's order.
    void CleanOFFList();
    /// Merges the seeds made during the step into the seed list.
    void AddTemporarySeeds();
    /// Merges the eggs made during the step into the egg list.
    void AddTemporaryEggs();
    /// Merges the machines made during the step into the enemy list.
    void AddTemporaryEnemys();
    /// Gives spare list storage back so memory follows the live units.
    void AllListMemorySwap();
    /// Spawns every schedule entry whose time has come, once each, in file order.
    void SpawnEnemies();
    /// Drops every target reference any unit holds to u (effects and friendly shots are never targets).
    void ALLListLockUnitsClear(CUnitBase* u);
    /// Drops every target reference any unit holds to one of `sorted` (ascending by address; effects
    /// and friendly shots among them are left alone, as they are never targets).
    void ALLListLockUnitsClear(std::vector<CUnitBase*> sorted);
    /// Empties the temporary lists, the 19 kind lists and the off list (units are not touched).
    void ALLListClear();
    /// Hit-tests the waiting god zaps against the friendly lists.
    void CheckAllGodZaps();
    /// Deals the zaps' damage with their sparks and sounds, then deletes every zap.
    void ApplyGodZaps();

    /// The stage reader, a child of this layer.
    CLoadStage* mpLoadStage = nullptr;
    int miStage = 0;
};

} // namespace Verdania
