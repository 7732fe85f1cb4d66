// The selection square of the magnifier; the picking itself is CUnitList::CheckSelected.
#include "game/world/CSelectReticule.h"

namespace Verdania {

CSelectReticule* CSelectReticule::create() { return eng::create<CSelectReticule>(&CSelectReticule::init); }

bool CSelectReticule::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    mRect = eng::Rect(0.0f, 0.0f, 64.0f, 64.0f);
    mfDistance = -50000.0f;
    return true;
}

void CSelectReticule::update(float) {}

} // namespace Verdania
