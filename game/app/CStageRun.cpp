// A stage's world run headless: start-up, the mission screen's clock, the census and the state hash.
#include "game/app/CStageRun.h"

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CLoadStage.h"
#include "game/data/CSaveData.h"
#include "game/forest/CUnitCreate.h"
#include "game/forest/CUnitRender.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/world/CGodZap.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

#include <bit>

namespace Verdania {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The census columns that are list sizes, in table order (the families by the names players see, in
// the book's order); the forest power follows them.
struct ListColumn {
    const char* mpName;
    CUnitList* CUtil::*mpList;
};
constexpr ListColumn kListColumns[] = {
    {"seeds", &CUtil::mpSeedList},         {"eggs", &CUtil::mpEggList},
    {"Shrub", &CUtil::mpHanaList},         {"Orchard", &CUtil::mpKonohanaList},
    {"Greenroof", &CUtil::mpNGKList},      {"Palm", &CUtil::mpNawateList},
    {"Trench", &CUtil::mpKoboreguchiList}, {"Dot", &CUtil::mpTenList},
    {"Rawberry", &CUtil::mpTenRedList},    {"Oozy", &CUtil::mpTamatukuriList},
    {"Ellyps", &CUtil::mpThirteenList},    {"Headram", &CUtil::mpZusiList},
    {"Rex", &CUtil::mpGamouList},          {"withered", &CUtil::mpKareList},
    {"corpses", &CUtil::mpShitaiList},     {"nutrients", &CUtil::mpYoubunList},
    {"machines", &CUtil::mpEnemyList},
};
static_assert(std::size(kListColumns) + 1 == CStageRun::kColumnCount);

// Every list a unit can be in between two frames, in the world's stepping order.
constexpr CUnitList* CUtil::*kHashedLists[] = {
    &CUtil::mpEffectList,     &CUtil::mpTamaList,      &CUtil::mpSeedList,     &CUtil::mpEggList,
    &CUtil::mpKareList,       &CUtil::mpShitaiList,    &CUtil::mpYoubunList,   &CUtil::mpHanaList,
    &CUtil::mpKonohanaList,   &CUtil::mpNGKList,       &CUtil::mpNawateList,   &CUtil::mpKoboreguchiList,
    &CUtil::mpTenList,        &CUtil::mpTenRedList,    &CUtil::mpThirteenList, &CUtil::mpGamouList,
    &CUtil::mpTamatukuriList, &CUtil::mpZusiList,      &CUtil::mpEnemyList,    &CUtil::mpTempSeedList,
    &CUtil::mpTempEggList,    &CUtil::mpTempEnemyList, &CUtil::mpOffList,
};

// 64-bit FNV-1a: small, fixed and the same on every machine, which is all a state hash needs.
class StateHasher {
public:
    void Add(uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            m_hash = (m_hash ^ ((value >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
        }
    }
    void Add(int value) { Add(static_cast<uint32_t>(value)); }
    // Floats by their bits: a world that differs in the last bit is a different world.
    void Add(float value) { Add(std::bit_cast<uint32_t>(value)); }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 0xcbf29ce484222325ull;
};

void DeleteZaps(std::vector<CGodZap*>& zaps) {
    for (CGodZap* zap : zaps) {
        delete zap;
    }
    zaps.clear();
}

} // namespace

CStageRun::~CStageRun() {
    End();
}

void CStageRun::StartUp() {
    if (GetGLUnitCreate()->ListsCreated()) {
        // A shared state made anew since (a run ends by releasing it) finds the existing lists.
        GetGLUnitCreate()->CreateUnitLists();
        return;
    }
    // The game's own one-time start-up and sheet loading, run by a root scene that is never shown; the
    // reference device always takes the high-resolution sheets.
    VerdaniaApp* boot = VerdaniaApp::create();
    if (boot == nullptr) {
        return;
    }
    boot->setQuality(1);
    boot->InitSetting();
    while (boot->NowLoading() == 0) {
    }
    eng::AutoreleasePool::instance().clear();
}

const std::array<const char*, CStageRun::kColumnCount>& CStageRun::ColumnNames() {
    static const std::array<const char*, kColumnCount> names = [] {
        std::array<const char*, kColumnCount> n{};
        for (size_t i = 0; i < std::size(kListColumns); ++i) {
            n[i] = kListColumns[i].mpName;
        }
        n[kColumnCount - 1] = "power";
        return n;
    }();
    return names;
}

bool CStageRun::Begin(int stage) {
    End();
    CUtil* util = getMyUtil();
    util->init();
    util->ReleaseAllLists();
    util->mpOffList->Destroy();
    util->setTimer(0);
    miFrameTicks = 0;
    mfFrameRest = 0.0f;
    miFrames = 0;
    miWarnings = 0;

    mpScene = eng::Scene::create();
    if (mpScene == nullptr) {
        return false;
    }
    mpScene->retain();
    CLoadStage::SetStageNum(stage);
    mpWorld = CUnitRender::create();
    if (mpWorld == nullptr) {
        End();
        return false;
    }
    mpWorld->miStage = stage;
    mpScene->addChild(mpWorld);
    // The world stands where the arena puts it in play: inside a running scene, so that the units'
    // own actions (damage flashes) run and end.
    mpScene->onEnter();
    eng::AutoreleasePool::instance().clear();
    return true;
}

void CStageRun::StepFrame() {
    if (mpWorld == nullptr) {
        return;
    }
    CUtil* util = getMyUtil();
    util->setTimer(
        CUtil::AdvancePlayClock(miFrameTicks, mfFrameRest, kFrameSeconds * 60.0f * util->mfGameSpeed));
    Korvel_SoundManager::ResetSoundEffectsNum();
    mpWorld->update(kFrameSeconds * util->mfGameSpeed);
    // No screen shows the warning banner; the request is taken off as the mission screen would.
    if (util->mbWarningRequest) {
        util->mbWarningRequest = false;
        ++miWarnings;
    }
    eng::Director* director = eng::Director::getInstance();
    director->getScheduler().update(kFrameSeconds);
    director->getActionManager().update(kFrameSeconds);
    eng::AutoreleasePool::instance().clear();
    ++miFrames;
}

void CStageRun::End() {
    if (mpScene == nullptr) {
        return;
    }
    CUtil* util = getMyUtil();
    // The world frees every unit with it: the lists must let go first.
    util->ReleaseAllLists();
    util->mpOffList->Destroy();
    DeleteZaps(util->mvZaps);
    DeleteZaps(util->mvZapRequests);
    CUnitList::ZapCount = 0;
    if (mpScene->isRunning()) {
        mpScene->onExit();
    }
    mpScene->removeAllChildrenWithCleanup(true);
    ENG_SAFE_RELEASE_NULL(mpScene);
    mpWorld = nullptr;
    eng::AutoreleasePool::instance().clear();
}

CStageRun::Census CStageRun::TakeCensus() {
    const CUtil* util = getMyUtil();
    Census counts{};
    for (size_t i = 0; i < std::size(kListColumns); ++i) {
        const CUnitList* list = util->*kListColumns[i].mpList;
        counts[i] = list != nullptr ? list->GetCount() : 0;
    }
    counts[kColumnCount - 1] = CSaveData::GetMoriPow();
    return counts;
}

std::array<int, 50> CStageRun::TakeSpeciesCensus() {
    std::array<int, 50> rows{};
    CUtil* util = getMyUtil();
    for (int kind : {30, 31, 32, 33, 34, 35, 40, 41, 42, 43, 44}) {
        auto it = util->mKindListMap.find(kind);
        if (it == util->mKindListMap.end() || it->second == nullptr) {
            continue;
        }
        for (const CUnitBase* u : *it->second) {
            if (u->miAlive != 0 && u->miAshu >= 0 && u->miAshu < 50) {
                ++rows[static_cast<size_t>(u->miAshu)];
            }
        }
    }
    return rows;
}

uint64_t CStageRun::StateHash() {
    const CUtil* util = getMyUtil();
    StateHasher h;
    h.Add(static_cast<uint32_t>(util->getTimer()));
    h.Add(CSaveData::GetMoriPow());
    for (CUnitList* CUtil::*member : kHashedLists) {
        const CUnitList* list = util->*member;
        if (list == nullptr) {
            h.Add(-1);
            continue;
        }
        // The size marks where one list ends, so a unit moved to the next list changes the hash.
        h.Add(list->GetCount());
        for (const CUnitBase* u : *list) {
            h.Add(u->miKindOne);
            h.Add(u->miKindTwo);
            h.Add(u->miAshu);
            h.Add(u->miAlive);
            h.Add(u->miUnitState);
            h.Add(u->miAnimMode);
            h.Add(u->miAnimIndex);
            h.Add(u->mfLife);
            h.Add(u->mfLifeMax);
            h.Add(u->mfX);
            h.Add(u->mfY);
            h.Add(u->mfZ);
            h.Add(u->mfAngle);
            h.Add(u->mfVX);
            h.Add(u->mfVY);
            h.Add(u->mfVZ);
            h.Add(u->mfSpeed);
            h.Add(u->mfScale);
            h.Add(u->miBlueFood);
            h.Add(u->miRedFood);
            h.Add(u->miDamaged);
            h.Add(u->miAliveCount);
            h.Add(u->mfAliveTime);
            h.Add(u->miUnitStateCount);
            h.Add(u->mfUnitStateTime);
            h.Add(u->miAnimCount);
            h.Add(u->mfAnimTime);
        }
    }
    return h.Value();
}

} // namespace Verdania
