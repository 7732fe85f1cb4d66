// The plain list the world keeps units in, one per kind group: non-owning pointers in insertion order.
#pragma once

#include <cstddef>
#include <vector>

namespace Verdania {

class CUnitBase;

class CUnitList {
public:
    /// Appends u unless it is null or already a member (amortised constant time, linear duplicate check).
    void Add(CUnitBase* u);
    /// Does nothing: units leave through the off list and the world update's removal sweep.
    void Remove(CUnitBase* u);
    /// Empties the list without touching the units.
    void Destroy();

    /// Number of members.
    int GetCount() const { return static_cast<int>(mvUnits.size()); }
    /// Member i in insertion order (0 <= i < GetCount()).
    CUnitBase* Get(int i) const { return mvUnits[static_cast<std::size_t>(i)]; }

    std::vector<CUnitBase*>::const_iterator begin() const { return mvUnits.begin(); }
    std::vector<CUnitBase*>::const_iterator end() const { return mvUnits.end(); }

    /// Bookkeeping of the god zap; zeroed when the shared state is initialised.
    static int ZapCount;

private:
    std::vector<CUnitBase*> mvUnits;
};

} // namespace Verdania
