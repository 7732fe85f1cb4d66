// The per-frame world update and its bookkeeping: the fixed list order, removal, merges, the schedule
// and the god zaps.
#include "game/forest/CUnitRender.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/forest/CUnitCreate.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/creatures/CUnitGamou.h"
#include "game/units/creatures/CUnitKoboreguchi.h"
#include "game/units/creatures/CUnitNawate.h"
#include "game/units/creatures/CUnitTamatukuri.h"
#include "game/units/creatures/CUnitTen.h"
#include "game/units/creatures/CUnitTenRed.h"
#include "game/units/creatures/CUnitThirteen.h"
#include "game/units/creatures/CUnitZusi.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/units/lifecycle/CUnitEgg.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/units/plants/CUnitHana.h"
#include "game/units/plants/CUnitKonohana.h"
#include "game/units/plants/CUnitNGK.h"
#include "game/world/CGodZap.h"
#include "game/world/CUnitList.h"

#include <algorithm>
#include <vector>

namespace Verdania {

namespace {

// The starting unit a stage's initial table asks for by kind: an egg or a seed of a fixed species row,
// showing a fixed animation of its family's class, with its body and picture rectangles.
struct InitialPreset {
    // Key that FindPreset matches against the stage's initial kinds. Each kind appears once in the
    // table, so the first match is the sole match.
    int miKind;
    // Chooses both the class CreateEntities constructs and the list the unit joins: kinds 30-35
    // start as eggs, 40-44 as seeds.
    bool mbEgg;
    int miAshu;
    // Points at the class's own vector instead of holding a copy: the preset table is built on the
    // first FindPreset call and then kept, while the vector's size and entries are read each time
    // a unit is placed.
    const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>* mpAnimTables;
    // Position in that vector. CreateEntities tests it against the current size, and a position
    // past the end leaves the unit's animation as its constructor set it.
    int miAnimIndex;
    // Side of the square picture cell, 64 or 128, used for both cell width and height.
    int miCell;
    // Both rectangles are x, y, width, height inside the cell. For kind 30 the body spans x 26-38
    // and y 35-52, within the picture's x 25-43 and y 29-55.
    eng::Rect mHitRect;
    eng::Rect mDrawRect;
};

// Returns a pointer into a static table, so it stays valid after the call. An unlisted kind gives
// nullptr, which CreateEntities takes as "skip this entry".
const InitialPreset* FindPreset(int kind) {
    static const InitialPreset kPresets[] = {
        {30, true, 0, &CUnitTen::pAnimTables, 18, 64, {26, 35, 12, 17}, {25, 29, 18, 26}},
        {31, true, 6, &CUnitTamatukuri::pAnimTables, 6, 64, {22, 24, 21, 31}, {6, 28, 45, 37}},
        {32, true, 10, &CUnitThirteen::pAnimTables, 6, 64, {22, 29, 20, 23}, {5, 21, 52, 32}},
        {33, true, 14, &CUnitZusi::pAnimTables, 6, 128, {48, 68, 33, 36}, {15, 18, 106, 100}},
        {34, true, 22, &CUnitGamou::pAnimTables, 6, 128, {48, 68, 32, 34}, {10, 25, 109, 94}},
        {35, true, 4, &CUnitTenRed::pAnimTables, 18, 64, {26, 35, 12, 17}, {25, 29, 18, 26}},
        {40, false, 30, &CUnitHana::pAnimTables, 1, 64, {25, 39, 14, 13}, {20, 35, 24, 17}},
        {41, false, 34, &CUnitNawate::pAnimTables, 3, 64, {21, 32, 23, 21}, {9, 9, 47, 48}},
        {42, false, 38, &CUnitKonohana::pAnimTables, 1, 64, {23, 38, 22, 15}, {4, 13, 59, 42}},
        {43, false, 42, &CUnitNGK::pAnimTables, 1, 128, {54, 80, 20, 22}, {3, 0, 124, 111}},
        {44, false, 46, &CUnitKoboreguchi::pAnimTables, 3, 128, {52, 80, 24, 22}, {17, 0, 97, 126}},
    };
    for (const InitialPreset& preset : kPresets) {
        if (preset.miKind == kind) {
            return &preset;
        }
    }
    return nullptr;
}

} // namespace

CUnitRender* CUnitRender::create() {
    return eng::create<CUnitRender>(&CUnitRender::init);
}

// Gives up the world node only if it is still this layer. When the next world registers itself
// before this one is destroyed, its registration must survive.
CUnitRender::~CUnitRender() {
    CUtil* util = getMyUtil();
    if (util->getTargetNode() == this) {
        util->setTargetNode(nullptr);
    }
    eng::logInfo("UnitRender死にまーす");
}

// The order matters: the stage files have to be read before InitUnitSet, because CreateEntities
// loops over the initial table they supply. If no stage reader could be made, init still succeeds
// with an empty world, since CreateEntities and SpawnEnemies both return early without one.
bool CUnitRender::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    // Set before the starting units are constructed, so the world node is already this layer while
    // they are being made.
    getMyUtil()->setTargetNode(this);
    mpLoadStage = CLoadStage::create();
    if (mpLoadStage != nullptr) {
        addChild(mpLoadStage);
        mpLoadStage->LoadMissionData();
    }
    InitUnitSet();
    return true;
}

// The order of the steps is part of the rules. Zap damage lands before the lists are stepped.
// Finished units leave before new ones are merged, and merging waits until no list is being
// walked. Seeds, eggs and machines merged or spawned here therefore get their first ListUpdates in
// the next frame.
void CUnitRender::update(float dt) {
    CheckAllGodZaps();
    ApplyGodZaps();
    // Units are stepped in ticks of a sixtieth of a second: a dt of 1/60 gives 1 tick, 1/30 gives
    // 2. Fractions are passed on unrounded.
    ListUpdates(dt * 60.0f);
    CleanOFFList();
    AddTemporarySeeds();
    AddTemporaryEggs();
    AddTemporaryEnemys();
    AllListMemorySwap();
    SpawnEnemies();
}

// The lists are made once per process and outlive this layer, so members left from an earlier
// world must go before the new starting units are added.
void CUnitRender::InitUnitSet() {
    ALLListClear();
    CreateEntities();
}

// Starting units go straight into the seed and egg lists, not through the temporary ones, because
// no list is being walked at this point. The initial table's kind, x and y arrays are read at the
// same index, and an entry whose kind has no preset is passed over.
void CUnitRender::CreateEntities() {
    CUtil* util = getMyUtil();
    if (mpLoadStage == nullptr) {
        return;
    }
    const CLoadStage& stage = *mpLoadStage;
    for (int i = 0; i < stage.miInitCount; ++i) {
        const InitialPreset* preset = FindPreset(stage.mpInitKind[static_cast<size_t>(i)]);
        if (preset == nullptr) {
            continue;
        }
        CUnitEgg* egg = nullptr;
        CUnitSeed* seed = nullptr;
        CUnitBase* unit = nullptr;
        // The typed pointer is kept beside the base pointer because CUnitSpriteDraw is called on
        // the concrete class further down, while the shared fields are filled through the base.
        if (preset->mbEgg) {
            unit = egg = new CUnitEgg(preset->miAshu, 0.0f, 0.0f);
        } else {
            unit = seed = new CUnitSeed(preset->miAshu, 0.0f, 0.0f);
        }
        unit->miCellW = preset->miCell;
        unit->miCellH = preset->miCell;
        const auto& tables = *preset->mpAnimTables;
        if (preset->miAnimIndex < static_cast<int>(tables.size())) {
            // An animation state the constructor already made is reused, so a second one does not
            // replace and leak it.
            if (unit->mpAnimState == nullptr) {
                unit->mpAnimState = new Korvel_Lib::Korvel_SpriteAnimation_State();
            }
            unit->mpAnimState->ChangeAnimation(tables[static_cast<size_t>(preset->miAnimIndex)]);
            unit->miAnimIndex = preset->miAnimIndex;
        }
        // The unit starts at half its maximum life, 15 of 30.
        unit->mfLifeMax = 30.0f;
        unit->mfLife = 15.0f;
        unit->miBlueFood = 0;
        unit->miRedFood = 0;
        unit->miAliveCount = 0;
        unit->mfX = static_cast<float>(stage.mpInitX[static_cast<size_t>(i)]);
        unit->mfY = static_cast<float>(stage.mpInitY[static_cast<size_t>(i)]);
        unit->mfAngle = 0.0f;
        unit->mHitRect = preset->mHitRect;
        unit->mDrawRect = preset->mDrawRect;
        // The picture is chosen once the unit stands where the stage puts it.
        if (egg != nullptr) {
            egg->CUnitSpriteDraw();
        } else {
            seed->CUnitSpriteDraw();
        }
        (preset->mbEgg ? util->mpEggList : util->mpSeedList)->Add(unit);
    }
}

// Lists are stepped one after another, so a later list sees what earlier ones did in the same
// step: shots move before the enemy list, which comes last. The temporary lists and the off list
// are left out; units waiting there are handled by the steps that follow in update().
void CUnitRender::ListUpdates(float ticks) {
    CUtil* u = getMyUtil();
    CUnitList* order[] = {u->mpEffectList,     u->mpTamaList,   u->mpSeedList,     u->mpEggList,
                          u->mpKareList,       u->mpShitaiList, u->mpYoubunList,   u->mpHanaList,
                          u->mpKonohanaList,   u->mpNGKList,    u->mpNawateList,   u->mpKoboreguchiList,
                          u->mpTenList,        u->mpTenRedList, u->mpThirteenList, u->mpGamouList,
                          u->mpTamatukuriList, u->mpZusiList,   u->mpEnemyList};
    // Every target search in the step goes through its list's grid, filled at the list's first search.
    CUnitList::BeginSearchStep();
    for (CUnitList* list : order) {
        if (list != nullptr) {
            list->Update(ticks);
        }
    }
    // Closes the search step once the last list is done. It has to stay paired with
    // BeginSearchStep, after the whole walk.
    CUnitList::EndSearchStep();
}

// Works on a snapshot of the off list in stages: mark, confirm against the kind lists, drop
// targets, erase from the lists, then remove the nodes. mbLeaving serves as a scratch mark
// throughout and must be false on entry and cleared again before the nodes go.
void CUnitRender::CleanOFFList() {
    CUtil* util = getMyUtil();
    CUnitList* off = util->mpOffList;
    if (off == nullptr || off->GetCount() == 0) {
        return;
    }
    // Removal frees units; take the members first so the walk does not depend on the list it empties.
    std::vector<CUnitBase*> finished(off->begin(), off->end());
    // Emptied at once, so the early return further down also leaves no stale entries for the next
    // frame.
    off->Destroy();
    // Only a unit still in its kind's list leaves: mark the finished ones, then each list they name
    // confirms its own marked members in one walk.
    std::vector<CUnitList*> lists;
    for (CUnitBase* u : finished) {
        // A unit that is alive again, or whose kind has no list, is not marked and simply drops
        // off the off list. One that is listed twice is marked once.
        CUnitList* list = u->miAlive == 0 ? util->mKindListMap[u->miKindOne] : nullptr;
        if (list != nullptr && !u->mbLeaving) {
            u->mbLeaving = true;
            if (std::find(lists.begin(), lists.end(), list) == lists.end()) {
                lists.push_back(list);
            }
        }
    }
    std::vector<CUnitBase*> confirmed;
    for (CUnitList* list : lists) {
        for (CUnitBase* member : *list) {
            // The member's own kind must lead back to the list being walked. A marked unit sitting
            // in a list that is not its kind's is not confirmed there.
            if (member->mbLeaving && util->mKindListMap[member->miKindOne] == list) {
                confirmed.push_back(member);
            }
        }
    }
    // Ordered by address for the binary search below and for ALLListLockUnitsClear, which expects
    // ascending addresses.
    std::sort(confirmed.begin(), confirmed.end());
    std::vector<CUnitBase*> leaving;
    // Walks the snapshot again to keep the off list's order, which the sorted vector has lost.
    // Clearing the mark at the first visit also removes duplicates: A, B, A yields A, B. Marked
    // units that were not confirmed lose their mark here too.
    for (CUnitBase* u : finished) {
        if (!u->mbLeaving) {
            continue;
        }
        u->mbLeaving = false;
        if (std::binary_search(confirmed.begin(), confirmed.end(), u)) {
            leaving.push_back(u);
        }
    }
    if (leaving.empty()) {
        return;
    }
    // Must come before the nodes are removed, while the units still exist; otherwise a hunter or
    // shot could keep a pointer to a freed unit.
    ALLListLockUnitsClear(confirmed);
    std::vector<eng::Node*> nodes;
    // Room for two nodes per unit, its picture and itself.
    nodes.reserve(2 * leaving.size());
    for (CUnitBase* u : leaving) {
        // Marked again, this time for confirmed units alone, ahead of the EraseLeaving calls.
        u->mbLeaving = true;
        // The picture is queued just ahead of its unit, and both sprite pointers are cleared so
        // the unit no longer refers to a node about to be removed.
        if (u->mpSprite != nullptr) {
            nodes.push_back(u->mpSprite);
            u->mpSprite = nullptr;
            u->mpFlashSprite = nullptr;
        }
        nodes.push_back(u);
    }
    for (CUnitList* list : lists) {
        list->EraseLeaving();
    }
    // The marks are cleared before removeChildren, because that call can free the units and
    // writing to them afterwards would touch dead memory.
    for (CUnitBase* u : leaving) {
        u->mbLeaving = false;
    }
    removeChildren(nodes, true);
}

// Seeds born during the step wait in a temporary list so the seed list does not grow while
// ListUpdates walks it. Destroy empties the temporary list without touching the units, which now
// belong to the seed list; skipping it would add the same seeds again next frame.
void CUnitRender::AddTemporarySeeds() {
    CUtil* util = getMyUtil();
    for (CUnitBase* u : *util->mpTempSeedList) {
        util->mpSeedList->Add(u);
    }
    util->mpTempSeedList->Destroy();
}

void CUnitRender::AddTemporaryEggs() {
    CUtil* util = getMyUtil();
    for (CUnitBase* u : *util->mpTempEggList) {
        util->mpEggList->Add(u);
    }
    util->mpTempEggList->Destroy();
}

// Runs before SpawnEnemies, so machines made by units in this step join the enemy list ahead of
// the scheduled ones.
void CUnitRender::AddTemporaryEnemys() {
    CUtil* util = getMyUtil();
    for (CUnitBase* u : *util->mpTempEnemyList) {
        util->mpEnemyList->Add(u);
    }
    util->mpTempEnemyList->Destroy();
}

// Placed after the merges, when the temporary lists have just been emptied and the finished units
// have left.
void CUnitRender::AllListMemorySwap() {
    CUtil* u = getMyUtil();
    CUnitList* order[] = {u->mpTempSeedList, u->mpTempEggList,     u->mpTempEnemyList, u->mpSeedList,
                          u->mpEggList,      u->mpEffectList,      u->mpTamaList,      u->mpKareList,
                          u->mpShitaiList,   u->mpHanaList,        u->mpKonohanaList,  u->mpNGKList,
                          u->mpNawateList,   u->mpKoboreguchiList, u->mpYoubunList,    u->mpTenList,
                          u->mpTenRedList,   u->mpThirteenList,    u->mpGamouList,     u->mpTamatukuriList,
                          u->mpZusiList,     u->mpEnemyList,       u->mpOffList};
    for (CUnitList* list : order) {
        if (list != nullptr) {
            list->CompactStorage();
        }
    }
}

// An entry is due once its time is no later than the timer, so one set for 30 still spawns if the
// timer jumps from 29 to 31. The loop passes over future entries instead of stopping at them, so
// the schedule need not be sorted by time.
void CUnitRender::SpawnEnemies() {
    if (mpLoadStage == nullptr) {
        return;
    }
    CUtil* util = getMyUtil();
    CLoadStage& stage = *mpLoadStage;
    for (int i = 0; i < stage.miEnemyCount; ++i) {
        const size_t e = static_cast<size_t>(i);
        if (stage.mpEnemyTime[e] > util->getTimer() || stage.mpEnemySpawned[e] != 0) {
            continue;
        }
        // Set before the kind is looked at, so a warning entry also fires once.
        stage.mpEnemySpawned[e] = 1;
        // A warning entry makes no unit; it raises a request flag in the shared state.
        if (stage.mpEnemyKind[e] == CLoadStage::kWarningKind) {
            util->mbWarningRequest = true;
            continue;
        }
        CUnitBase* machine =
            GetGLUnitCreate()->CreateUnit(stage.mpEnemyKind[e], 0, static_cast<float>(stage.mpEnemyX[e]),
                                          static_cast<float>(stage.mpEnemyY[e]));
        util->mpEnemyList->Add(machine);
    }
}

// A single unit is trivially in ascending order, so it meets the sorted version's precondition.
void CUnitRender::ALLListLockUnitsClear(CUnitBase* u) {
    ALLListLockUnitsClear(std::vector<CUnitBase*>{u});
}

// Takes the vector by value because it filters it: CleanOFFList's own copy stays complete. Erasing
// keeps the order, so the remainder is still sorted for ClearTargetsAmong. The temporary enemy
// list is among the holders because CleanOFFList runs before those machines are merged.
void CUnitRender::ALLListLockUnitsClear(std::vector<CUnitBase*> sorted) {
    std::erase_if(sorted, [](const CUnitBase* u) { return u->miKindOne == 80 || u->miKindOne == 121; });
    if (sorted.empty()) {
        return;
    }
    CUtil* l = getMyUtil();
    // Besides the units that hunt, eat or guard, shots keep their enemy target and nutrients the seed or
    // egg they drift to: all of them must let go of a unit that leaves the world.
    CUnitList* holders[] = {l->mpTenList,        l->mpTenRedList, l->mpThirteenList,    l->mpGamouList,
                            l->mpTamatukuriList, l->mpZusiList,   l->mpHanaList,        l->mpKonohanaList,
                            l->mpNawateList,     l->mpNGKList,    l->mpKoboreguchiList, l->mpEnemyList,
                            l->mpTamaList,       l->mpYoubunList, l->mpTempEnemyList};
    for (CUnitList* list : holders) {
        if (list != nullptr) {
            list->ClearTargetsAmong(sorted);
        }
    }
}

void CUnitRender::ALLListClear() {
    CUtil* u = getMyUtil();
    CUnitList* all[] = {u->mpTempSeedList, u->mpTempEggList,     u->mpTempEnemyList,  u->mpSeedList,
                        u->mpEggList,      u->mpYoubunList,      u->mpEffectList,     u->mpEnemyList,
                        u->mpTamaList,     u->mpKareList,        u->mpHanaList,       u->mpKonohanaList,
                        u->mpNGKList,      u->mpKoboreguchiList, u->mpNawateList,     u->mpShitaiList,
                        u->mpTenList,      u->mpTenRedList,      u->mpTamatukuriList, u->mpZusiList,
                        u->mpThirteenList, u->mpGamouList,       u->mpOffList};
    for (CUnitList* list : all) {
        if (list != nullptr) {
            list->Destroy();
        }
    }
}

void CUnitRender::CheckAllGodZaps() {
    if (CUnitList::ZapCount < 1) {
        return;
    }
    CUtil* u = getMyUtil();
    // A copy of the pointers, so the walk over the lists does not depend on the shared vector
    // staying unchanged.
    const std::vector<CGodZap*> zaps = u->mvZaps;
    for (CUnitList* list : u->TouchOrderLists()) {
        if (list != nullptr) {
            list->CheckGodZaps(zaps);
        }
    }
    // Zaps that matched nothing are not carried over: the count is dropped here, and ApplyGodZaps
    // deletes the zaps themselves straight afterwards.
    if (CUnitList::ZapCount > 0) {
        CUnitList::ZapCount = 0;
    }
}

// Runs right after CheckAllGodZaps and ends the life of each zap, hit or miss, so no zap pointer
// may be kept past this call.
void CUnitRender::ApplyGodZaps() {
    CUtil* util = getMyUtil();
    for (CGodZap* zap : util->mvZaps) {
        CUnitBase* unit = zap->mpUnit;
        // A reticle zap holds its unit from the touch: it may have left the world since.
        if (zap->mbHit && unit != nullptr && unit->miAlive != 0) {
            const float x = zap->mRect.origin.x;
            const float y = zap->mRect.origin.y;
            // A unit survives at exactly zero: life 130 drops to 30 and 100 to 0, both taking the
            // lighter effect, while 40 drops to -60 and takes the fatal branch.
            unit->mfLife -= 100.0f;
            if (unit->mfLife >= 0.0f) {
                Korvel_SoundManager::PlaySound(12);
                CUnitEffect::ThrowSparks(3, x, y, 0.0f, 50, 15.0f);
            } else {
                CUnitEffect::ThrowSparks(10, x, y, 0.0f, 100, 15.0f);
                const int kind = unit->miKindOne;
                // Kinds 20 and 21 are retired on the spot. For kinds 30-49 just the sound is
                // played here, and the unit is left with its negative life.
                if (kind == 20 || kind == 21) {
                    Korvel_SoundManager::PlaySound(kind == 20 ? 25 : 21);
                    unit->Retire();
                } else if (kind >= 30 && kind <= 39) {
                    Korvel_SoundManager::PlaySound(11);
                } else if (kind >= 40 && kind <= 49) {
                    Korvel_SoundManager::PlaySound(17);
                }
                // Counted in stages 1 and 2 alone. Either kind field may match, so a unit of kind
                // 21 whose miKindTwo is 30 counts like one of kind 30, and a match in both still
                // adds one.
                if (miStage == 1 || miStage == 2) {
                    if (kind == 30 || unit->miKindTwo == 30) {
                        util->miZapTenCount += 1;
                    }
                    if (kind == 40 || unit->miKindTwo == 40) {
                        util->miZapHanaCount += 1;
                    }
                }
            }
        }
        delete zap;
    }
    // Swapping with an empty vector drops the deleted pointers and also releases the storage,
    // which clear() would keep.
    std::vector<CGodZap*>().swap(util->mvZaps);
    for (CGodZap* request : util->mvZapRequests) {
        delete request;
    }
    std::vector<CGodZap*>().swap(util->mvZapRequests);
}

} // namespace Verdania
