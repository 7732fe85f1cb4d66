// The decay of remains into nutrients.
#include "game/units/lifecycle/CUnitRemains.h"

#include "game/app/CUtil.h"
#include "game/data/CharPara.h"
#include "game/units/lifecycle/CUnitYoubun.h"
#include "game/world/CUnitBase.h"

namespace Verdania {

namespace {

void Release(const CUnitBase& remains, bool red, int count) {
    CUtil* util = getMyUtil();
    for (int i = 0; i < count; ++i) {
        float x = remains.mfX;
        float y = remains.mfY;
        if (count != 1) {
            x += static_cast<float>(util->Rand() % 20 - 10);
            y += static_cast<float>(util->Rand() % 20 - 10);
        }
        CUnitYoubun::CreateYoubun(red, x, y);
    }
}

} // namespace

void CUnitRemains::ReleaseFood(const CUnitBase& remains) {
    const CharParaRecord& row = getMyChar()->GetRow(remains.miAshu);
    Release(remains, false, row.miBlueDrop);
    Release(remains, true, row.miRedDrop);
}

} // namespace Verdania
