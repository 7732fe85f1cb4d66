// The unit factory and kind registry: builds plants, animals and machines by kind number and, once per
// process, creates every unit list and loads the class-wide tables of every unit class.
#pragma once

#include <memory>
#include <vector>

namespace Verdania {

class CUnitBase;
class CUnitList;

class CUnitCreate {
public:
    CUnitCreate();
    ~CUnitCreate();
    CUnitCreate(const CUnitCreate&) = delete;
    CUnitCreate& operator=(const CUnitCreate&) = delete;

    /// Creates the 23 lists, registers them in the shared state under every kind key, then loads the
    /// class-wide tables of every unit class. The lists and tables are made once per process (the
    /// class-wide kind lists are filled by appending); a later call only registers the same lists in
    /// the current shared state.
    void CreateUnitLists();
    /// A new unit of kind 30-35 or 40-44 (species row ashu) or 100-103, 110-116 (ashu ignored) at
    /// (x, y), not yet in any list; nullptr for any other kind.
    CUnitBase* CreateUnit(int kind, int ashu, float x, float y);
    /// Does nothing.
    void Release();

    /// True once CreateUnitLists() has run.
    bool ListsCreated() const { return mbListsCreated; }

    CUnitList* mpTempSeedList = nullptr;
    CUnitList* mpTempEggList = nullptr;
    CUnitList* mpTempEnemyList = nullptr;
    CUnitList* mpOffList = nullptr;
    CUnitList* mpSeedList = nullptr;
    CUnitList* mpEggList = nullptr;
    CUnitList* mpYoubunList = nullptr;
    CUnitList* mpEffectList = nullptr;
    CUnitList* mpTamaList = nullptr;
    CUnitList* mpEnemyList = nullptr;
    CUnitList* mpHanaList = nullptr;
    CUnitList* mpKareList = nullptr;
    CUnitList* mpKonohanaList = nullptr;
    CUnitList* mpNGKList = nullptr;
    CUnitList* mpNawateList = nullptr;
    CUnitList* mpKoboreguchiList = nullptr;
    CUnitList* mpTenList = nullptr;
    CUnitList* mpShitaiList = nullptr;
    CUnitList* mpTenRedList = nullptr;
    CUnitList* mpThirteenList = nullptr;
    CUnitList* mpGamouList = nullptr;
    CUnitList* mpZusiList = nullptr;
    CUnitList* mpTamatukuriList = nullptr;

private:
    // Stores the lists in the shared state's fields and under every map key, in the registry's order.
    void RegisterLists();

    bool mbListsCreated = false;
    // The lists live as long as the factory, which lives until the process ends.
    std::vector<std::unique_ptr<CUnitList>> mvOwnedLists;
};

/// Creates the factory record (every list reference null) unless it exists.
void InitGLUnitCreate();
/// The factory; created on first use.
CUnitCreate* GetGLUnitCreate();

} // namespace Verdania
