// The unit factory: the kind table, the 23 lists with their map keys, and the load order of the
// class-wide tables.
#include "game/forest/CUnitCreate.h"

#include "engine/base/Log.h"
#include "game/services/CUtil.h"
#include "game/units/creatures/CUnitGamou.h"
#include "game/units/creatures/CUnitKoboreguchi.h"
#include "game/units/creatures/CUnitNawate.h"
#include "game/units/creatures/CUnitTamatukuri.h"
#include "game/units/creatures/CUnitTen.h"
#include "game/units/creatures/CUnitTenRed.h"
#include "game/units/creatures/CUnitThirteen.h"
#include "game/units/creatures/CUnitZusi.h"
#include "game/units/enemies/CUnitDainichi.h"
#include "game/units/enemies/CUnitGuransyato.h"
#include "game/units/enemies/CUnitMarubiru.h"
#include "game/units/enemies/CUnitNakamozu.h"
#include "game/units/enemies/CUnitSuita.h"
#include "game/units/enemies/CUnitSumi.h"
#include "game/units/enemies/CUnitSuminoe.h"
#include "game/units/enemies/CUnitSumiyoshi.h"
#include "game/units/enemies/CUnitTaniyon.h"
#include "game/units/enemies/CUnitTondabayashi.h"
#include "game/units/enemies/CUnitTutenkaku.h"
#include "game/units/lifecycle/CUnitEffect.h"
#include "game/units/lifecycle/CUnitEgg.h"
#include "game/units/lifecycle/CUnitGrowthRules.h"
#include "game/units/lifecycle/CUnitKare.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/units/lifecycle/CUnitShitai.h"
#include "game/units/lifecycle/CUnitTama.h"
#include "game/units/lifecycle/CUnitYoubun.h"
#include "game/units/plants/CUnitHana.h"
#include "game/units/plants/CUnitKonohana.h"
#include "game/units/plants/CUnitNGK.h"
#include "game/world/CShadowMgr.h"
#include "game/world/CUnitList.h"

#include <initializer_list>
#include <memory>

namespace Verdania {

namespace {
// Owns the single factory, and through it every unit list; it stays empty until the first
// InitGLUnitCreate().
std::unique_ptr<CUnitCreate> g_unitCreate;
} // namespace

// A repeated call keeps the existing factory together with its lists and its mbListsCreated flag,
// so calling it again cannot cause a second load of the tables.
void InitGLUnitCreate() {
    if (!g_unitCreate) {
        g_unitCreate = std::make_unique<CUnitCreate>();
    }
}

// Creates the factory on first use, so the result is not null. The pointer is borrowed, and a new
// factory has no lists until CreateUnitLists() has run.
CUnitCreate* GetGLUnitCreate() {
    InitGLUnitCreate();
    return g_unitCreate.get();
}

CUnitCreate::CUnitCreate() = default;

// Defined here, where CUnitList is a complete type, because destroying the owned lists requires
// that.
CUnitCreate::~CUnitCreate() = default;

void CUnitCreate::CreateUnitLists() {
    if (mbListsCreated) {
        // The class-wide tables are filled by appending and must be loaded once; a shared state made
        // anew (tests, the simulator) only needs the existing lists registered again.
        RegisterLists();
        return;
    }
    // Set before the loading starts, so a call that arrives while the tables load takes the short
    // path above and appends nothing twice.
    mbListsCreated = true;
    // Holds the addresses of the members, so the loop can fill each one in. A new list needs an
    // entry here and an attach line in RegisterLists(); with only the latter, its pointer would be
    // registered without a list behind it.
    CUnitList** mine[] = {&mpTempSeedList, &mpTempEggList,  &mpTempEnemyList, &mpOffList,       &mpSeedList,
                          &mpEggList,      &mpYoubunList,   &mpEffectList,    &mpTamaList,      &mpEnemyList,
                          &mpHanaList,     &mpKareList,     &mpKonohanaList,  &mpNGKList,       &mpNawateList,
                          &mpKoboreguchiList, &mpTenList,   &mpShitaiList,    &mpTenRedList,    &mpThirteenList,
                          &mpGamouList,    &mpZusiList,     &mpTamatukuriList};
    for (CUnitList** list : mine) {
        // The vector owns the lists and the members only point at them. When the vector grows it
        // moves the owning pointers, not the lists, so addresses taken earlier stay valid.
        mvOwnedLists.push_back(std::make_unique<CUnitList>());
        *list = mvOwnedLists.back().get();
    }
    RegisterLists();

    CShadowMgr::LoadShadowTexture();
    CUnitShitai::LoadAnimations();
    CUnitKare::LoadAnimations();
    CUnitSumi::LoadAnimations();
    CUnitSuminoe::LoadAnimations();
    CUnitSumiyoshi::LoadAnimations();
    CUnitSuita::LoadAnimations();
    CUnitDainichi::LoadAnimations();
    CUnitNakamozu::LoadAnimations();
    CUnitTaniyon::LoadAnimations();
    CUnitTondabayashi::LoadAnimations();
    CUnitGuransyato::LoadAnimations();
    CUnitMarubiru::LoadAnimations();
    CUnitTutenkaku::LoadAnimations();
    CUnitEgg::LoadAnimations();
    CUnitSeed::LoadAnimations();
    CUnitTen::LoadAnimations();
    CUnitTenRed::LoadAnimations();
    CUnitThirteen::LoadAnimations();
    CUnitGamou::LoadAnimations();
    CUnitTamatukuri::LoadAnimations();
    CUnitZusi::LoadAnimations();
    CUnitHana::LoadAnimations();
    CUnitKonohana::LoadAnimations();
    CUnitNGK::LoadAnimations();
    CUnitNawate::LoadAnimations();
    CUnitKoboreguchi::LoadAnimations();
    CUnitEffect::LoadAnimations();
    CUnitTama::LoadAnimations();
    CUnitYoubun::LoadAnimations();
}

// Publishes each list in the shared state, under its own pointer and under the unit kinds it
// holds. It only assigns, so running it again on the same or a fresh state gives the same result.
void CUnitCreate::RegisterLists() {
    CUtil* util = getMyUtil();
    // The shared pointer is taken by reference so that the assignment reaches the field in CUtil.
    // An empty key list sets that pointer alone and leaves the kind map untouched.
    auto attach = [util](CUnitList* list, CUnitList*& shared, std::initializer_list<int> keys) {
        shared = list;
        for (int key : keys) {
            util->mKindListMap[key] = list;
        }
    };
    // These four lists have no kind key, so they are reached by pointer only; a lookup of kind 20
    // gives mpSeedList, not mpTempSeedList.
    attach(mpTempSeedList, util->mpTempSeedList, {});
    attach(mpTempEggList, util->mpTempEggList, {});
    attach(mpTempEnemyList, util->mpTempEnemyList, {});
    attach(mpOffList, util->mpOffList, {});
    attach(mpSeedList, util->mpSeedList, {20});
    attach(mpEggList, util->mpEggList, {21});
    attach(mpYoubunList, util->mpYoubunList, {71, 70});
    attach(mpEffectList, util->mpEffectList, {80});
    attach(mpTamaList, util->mpTamaList, {121, 120, 130, 131, 132, 140, 296});
    // All eleven kinds that CreateUnit() builds by its own cases, 100-103 and 110-116, share this
    // list. Key 1000 leads here too, although CreateUnit() has no case for it.
    attach(mpEnemyList, util->mpEnemyList, {100, 101, 102, 103, 110, 111, 112, 113, 114, 115, 116, 1000});
    // The plant and animal keys must agree with CharPara::FamilyKindOfRow(): species row 31 gives
    // kind 40 and so this list, row 12 gives kind 32 and so mpThirteenList.
    attach(mpHanaList, util->mpHanaList, {40});
    attach(mpKareList, util->mpKareList, {50});
    attach(mpKonohanaList, util->mpKonohanaList, {42});
    attach(mpNGKList, util->mpNGKList, {43});
    attach(mpNawateList, util->mpNawateList, {41});
    attach(mpKoboreguchiList, util->mpKoboreguchiList, {44});
    attach(mpTenList, util->mpTenList, {30});
    attach(mpShitaiList, util->mpShitaiList, {60});
    attach(mpTenRedList, util->mpTenRedList, {35});
    attach(mpThirteenList, util->mpThirteenList, {32});
    attach(mpGamouList, util->mpGamouList, {34});
    attach(mpZusiList, util->mpZusiList, {33});
    attach(mpTamatukuriList, util->mpTamatukuriList, {31});
}

// Returns a newly allocated unit and adds it to no list itself; that is left to the caller. The
// species row matters only for the default case, as the numbered machine kinds ignore it.
CUnitBase* CUnitCreate::CreateUnit(int kind, int ashu, float x, float y) {
    switch (kind) {
    case 100:
        return new CUnitSumi(x, y);
    case 101:
        return new CUnitSumiyoshi(x, y);
    case 102:
        return new CUnitSuminoe(x, y);
    case 103:
        return new CUnitSuita(x, y);
    case 110:
        return new CUnitDainichi(x, y);
    case 111:
        return new CUnitNakamozu(x, y);
    case 112:
        return new CUnitTaniyon(x, y);
    case 113:
        return new CUnitTondabayashi(x, y);
    case 114:
        return new CUnitTutenkaku(x, y);
    case 115:
        return new CUnitGuransyato(x, y);
    case 116:
        return new CUnitMarubiru(x, y);
    default:
        // The plant and animal families, as seeds and eggs grow into them.
        return CUnitGrowthRules::NewFamilyMember(kind, ashu, x, y);
    }
}

// Frees nothing: the lists live until the factory is destroyed, so the pointers registered in
// CUtil remain valid after this call.
void CUnitCreate::Release() {}

} // namespace Verdania
