// The world's unit lists.
#include "game/world/CUnitList.h"

#include <algorithm>

namespace Verdania {

int CUnitList::ZapCount = 0;

void CUnitList::Add(CUnitBase* u) {
    if (u == nullptr || std::find(mvUnits.begin(), mvUnits.end(), u) != mvUnits.end()) {
        return;
    }
    mvUnits.push_back(u);
}

void CUnitList::Remove(CUnitBase* /*u*/) {}

void CUnitList::Destroy() {
    mvUnits.clear();
}

} // namespace Verdania
