// The decay of remains into nutrients.
#include "game/units/lifecycle/CUnitRemains.h"

#include "game/data/CharPara.h"
#include "game/services/CUtil.h"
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

void CUnitRemains::TakeOver(CUnitBase& remains, CUnitBase* dead) {
    if (dead == nullptr) {
        return;
    }
    remains.miKindTwo = dead->miKindOne;
    remains.miAshu = dead->miAshu;
    remains.mfX = dead->mfX;
    remains.mfY = dead->mfY;
    remains.mfScale = dead->mfScale;
    // The withering or dying animation goes on playing in the remains; the dead unit no longer owns it.
    remains.mpAnimState = dead->mpAnimState;
    dead->mpAnimState = nullptr;
}

void CUnitRemains::ReleaseFood(const CUnitBase& remains) {
    const CharParaRecord& row = getMyChar()->GetRow(remains.miAshu);
    Release(remains, false, row.miBlueDrop);
    Release(remains, true, row.miRedDrop);
}

} // namespace Verdania
