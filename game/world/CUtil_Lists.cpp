// The unit-list part of the shared state: counting and emptying the lists the world keeps its units
// in. It lives beside the lists, so the shared state below the unit model never includes them.
#include "game/services/CUtil.h"

#include "game/world/CUnitList.h"

namespace Verdania {

namespace {

int SizeOf(const CUnitList* list) {
    return list ? list->GetCount() : 0;
}

} // namespace

void CUtil::ResetZapCount() {
    CUnitList::ZapCount = 0;
}

std::vector<CUnitList*> CUtil::KindLists() const {
    return {mpSeedList,        mpEggList,    mpYoubunList,   mpEffectList,   mpEnemyList,
            mpTamaList,        mpKareList,   mpHanaList,     mpKonohanaList, mpNGKList,
            mpKoboreguchiList, mpNawateList, mpShitaiList,   mpTenList,      mpTenRedList,
            mpTamatukuriList,  mpZusiList,   mpThirteenList, mpGamouList};
}

int CUtil::GetAllCount() const {
    int count = 0;
    for (const CUnitList* list : KindLists()) {
        count += SizeOf(list);
    }
    return count;
}

int CUtil::GetFriendCount() const {
    const CUnitList* friends[] = {mpSeedList,   mpEggList,         mpHanaList,     mpKonohanaList,
                                  mpNGKList,    mpKoboreguchiList, mpNawateList,   mpTenList,
                                  mpTenRedList, mpTamatukuriList,  mpThirteenList, mpZusiList,
                                  mpGamouList,  mpOffList};
    int count = 0;
    for (const CUnitList* list : friends) {
        count += SizeOf(list);
    }
    return count;
}

int CUtil::GetEffectCount() const {
    return SizeOf(mpEffectList);
}

void CUtil::ReleaseAllLists() {
    for (CUnitList* list : KindLists()) {
        if (list) {
            list->Destroy();
        }
    }
    for (CUnitList* list : {mpTempSeedList, mpTempEggList, mpTempEnemyList}) {
        if (list) {
            list->Destroy();
        }
    }
}

} // namespace Verdania
