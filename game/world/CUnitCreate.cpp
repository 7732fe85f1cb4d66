// The unit factory: the kind table, the 23 lists with their map keys, and the load order of the
// class-wide tables.
#include "game/world/CUnitCreate.h"

#include "engine/base/Log.h"
#include "game/app/CUtil.h"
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
// Owns the factory and, through it, the unit lists; the pointers in the shared state only borrow
// them.
std::unique_ptr<CUnitCreate> g_unitCreate;
} // namespace

void InitGLUnitCreate() {
    if (!g_unitCreate) {
        g_unitCreate = std::make_unique<CUnitCreate>();
    }
}

// Getting the factory does not create the lists or load any table. That takes a separate call to
// CreateUnitLists().
CUnitCreate* GetGLUnitCreate() {
    InitGLUnitCreate();
    return g_unitCreate.get();
}

CUnitCreate::CUnitCreate() = default;

// Defined here, where CUnitList is a complete type, because destroying the owned lists through
// unique_ptr needs its full definition.
CUnitCreate::~CUnitCreate() = default;

void CUnitCreate::CreateUnitLists() {
    if (mbListsCreated) {
        eng::log("CUnitCreate::CreateUnitLists: lists already created, second call ignored");
        return;
    }
    // A second run would point the shared fields and the kind map at fresh, empty lists, and units
    // already filed would drop out of sight there. The flag is therefore set before any work
    // starts.
    mbListsCreated = true;
    CUtil* util = getMyUtil();

    // Creates one list and publishes it in up to three places: the factory's own field, the shared
    // state's field and one map entry per kind. Both fields are taken by reference so that the
    // assignments reach them. The list is held by unique_ptr, so these raw pointers stay valid as
    // mvOwnedLists grows. A key given twice would end up with the later list.
    auto make = [this, util](CUnitList*& mine, CUnitList*& shared, std::initializer_list<int> keys) {
        mvOwnedLists.push_back(std::make_unique<CUnitList>());
        mine = mvOwnedLists.back().get();
        shared = mine;
        for (int key : keys) {
            util->mKindListMap[key] = mine;
        }
    };
    // The four lists without keys are reached through their fields only, since no kind leads to
    // them in the map. mpOffList is the one CUnitBase::Retire adds to.
    make(mpTempSeedList, util->mpTempSeedList, {});
    make(mpTempEggList, util->mpTempEggList, {});
    make(mpTempEnemyList, util->mpTempEnemyList, {});
    make(mpOffList, util->mpOffList, {});
    make(mpSeedList, util->mpSeedList, {20});
    make(mpEggList, util->mpEggList, {21});
    // Several kinds may share a list: looking up 70 or 71 gives the same one.
    make(mpYoubunList, util->mpYoubunList, {71, 70});
    make(mpEffectList, util->mpEffectList, {80});
    make(mpTamaList, util->mpTamaList, {121, 120, 130, 131, 132, 140, 296});
    // A key here does not mean that CreateUnit can build the kind: 1000 maps to this list, yet
    // CreateUnit answers nullptr for it.
    make(mpEnemyList, util->mpEnemyList, {100, 101, 102, 103, 110, 111, 112, 113, 114, 115, 116, 1000});
    make(mpHanaList, util->mpHanaList, {40});
    make(mpKareList, util->mpKareList, {50});
    make(mpKonohanaList, util->mpKonohanaList, {42});
    make(mpNGKList, util->mpNGKList, {43});
    make(mpNawateList, util->mpNawateList, {41});
    make(mpKoboreguchiList, util->mpKoboreguchiList, {44});
    make(mpTenList, util->mpTenList, {30});
    make(mpShitaiList, util->mpShitaiList, {60});
    make(mpTenRedList, util->mpTenRedList, {35});
    make(mpThirteenList, util->mpThirteenList, {32});
    make(mpGamouList, util->mpGamouList, {34});
    make(mpZusiList, util->mpZusiList, {33});
    make(mpTamatukuriList, util->mpTamatukuriList, {31});

    // The pictures and tables must be loaded before the first unit is built. A plant's
    // constructor, for instance, asks for entry 0 of its class table at once, and an empty table
    // yields nullptr. A new unit class with such a table needs its call in this block.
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

// Builds the unit but files it in no list here; the matching list is found through mKindListMap.
// The CUnitBase constructor has already put the unit in the autorelease pool, so the caller must
// not delete it.
CUnitBase* CUnitCreate::CreateUnit(int kind, int ashu, float x, float y) {
    switch (kind) {
    case 30:
        return new CUnitTen(ashu, x, y);
    case 31:
        return new CUnitTamatukuri(ashu, x, y);
    case 32:
        return new CUnitThirteen(ashu, x, y);
    case 33:
        return new CUnitZusi(ashu, x, y);
    case 34:
        return new CUnitGamou(ashu, x, y);
    case 35:
        return new CUnitTenRed(ashu, x, y);
    case 40:
        return new CUnitHana(ashu, x, y);
    case 41:
        return new CUnitNawate(ashu, x, y);
    case 42:
        return new CUnitKonohana(ashu, x, y);
    case 43:
        return new CUnitNGK(ashu, x, y);
    case 44:
        return new CUnitKoboreguchi(ashu, x, y);
    // From here on the kinds take no species row, so `ashu` has no effect on them.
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
    // Kinds such as 20 and 50 have a list but are not built here: CUnitPlant makes its seeds and
    // withered plants directly. Callers must be ready for nullptr.
    default:
        return nullptr;
    }
}

void CUnitCreate::Release() {}

} // namespace Verdania
