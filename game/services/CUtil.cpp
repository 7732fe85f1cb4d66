// The shared game state.
#include "game/services/CUtil.h"

#include "engine/director/Director.h"
#include "game/data/CharPara.h"
#include "game/services/CRand48.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>

namespace Verdania {

namespace {

// One generator for the whole process, like lrand48's, so a seed set before the shared state
// exists still decides the first draw.
CRand48& SharedRand() {
    static CRand48 generator;
    return generator;
}

CUtil::LocalTime SystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CUtil::LocalTime{local.tm_hour, local.tm_wday};
}

CUtil::ClockProvider& SharedClock() {
    static CUtil::ClockProvider provider;
    return provider;
}

// The owner of the shared state; at exit it lets go of the fast path before the state goes.
struct SharedOwner {
    std::unique_ptr<CUtil> mpUtil;
    ~SharedOwner() {
        CUtil::spShared = nullptr;
        mpUtil.reset();
    }
};

std::unique_ptr<CUtil>& Instance() {
    static SharedOwner owner;
    return owner.mpUtil;
}

} // namespace

bool CUtil::init() {
    InitWithVisibleSize(eng::Director::getInstance()->getVisibleSize());
    return true;
}

void CUtil::InitWithVisibleSize(const eng::Size& visibleSize) {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    mVisibleSize = visibleSize;
    mfPlayBottom = (h - 544.0f) * 0.5f;
    if (mfPlayBottom < 0.0f) {
        mfPlayBottom = 0.0f;
    }
    mfCenterX = w * 0.5f;
    mfCenterY = h * 0.5f;
    if (h <= 768.0f) {
        mfScaleFactor = 1.0f;
    } else if (h <= 800.0f) {
        mfScaleFactor = 1.6f;
    } else if (h <= 1200.0f) {
        mfScaleFactor = 2.0f;
    } else {
        mfScaleFactor = 2.6f;
    }
    mfRandScale = 1.0f;
    mfGameSpeed = 1.0f;
    mbFromBackground = false;
    mbPaused = false;
    ResetZapCount();
    miMissionResult = 0;
    mbWarningRequest = false;
    miZapTenCount = 0;
    miZapHanaCount = 0;
    miTimer = 0;
    miTargetSelectNumber = 0;
    mbDebugMode = false;
    mpTargetNode = nullptr;
    miTouchMode = 2;
}

int CUtil::Rand() {
    return static_cast<int>(std::labs(SharedRand().Next()));
}

int CUtil::RandInterp(int n) {
    // n near INT_MAX rounds up to 2^31 as a float, and a float beyond the int range has no int
    // conversion: bound the quotient first, so a huge chance stays a rare one.
    const float scaled = std::floor(static_cast<float>(n) / mfRandScale);
    int range = 1;
    if (scaled >= 2147483648.0f) {
        range = INT_MAX;
    } else if (scaled >= 1.0f) {
        range = static_cast<int>(scaled);
    }
    return Rand() % range;
}

int CUtil::RandOffset(int range) {
    const long long r = range > 0 ? range : 0;
    const long long span = r > 0 ? 2 * r : 1;
    return static_cast<int>(Rand() % span - r);
}

void CUtil::SeedRand(long seed) {
    SharedRand().Seed(seed);
}

void CUtil::ResetRand() {
    SharedRand().Reset();
}

int CUtil::GetTypeAnimalTypeFromAnimalIndex(int ashu) {
    return CharPara::FamilyKindOfRow(ashu);
}

int CUtil::getHour() const {
    const ClockProvider& provider = SharedClock();
    return (provider ? provider() : SystemLocalTime()).miHour;
}

int CUtil::getWday() const {
    const ClockProvider& provider = SharedClock();
    return (provider ? provider() : SystemLocalTime()).miWday;
}

void CUtil::SetClockProvider(ClockProvider provider) {
    SharedClock() = std::move(provider);
}

void CUtil::SetFixedClock(int hour, int wday) {
    SetClockProvider([hour, wday] { return LocalTime{hour, wday}; });
}

void InitmUtil() {
    if (!Instance()) {
        Instance() = std::make_unique<CUtil>();
        // Published before init(), which may already ask for the shared state.
        CUtil::spShared = Instance().get();
        Instance()->init();
    }
}

void ReleasemUtil() {
    // Cleared first: the state's own destructor finds no shared state, as the owner's reset leaves it.
    CUtil::spShared = nullptr;
    Instance().reset();
}

int64_t CUtil::AdvancePlayClock(int64_t& ticks, float& rest, float elapsed) {
    rest += elapsed;
    const float whole = std::floor(rest);
    ticks += static_cast<int64_t>(whole);
    rest -= whole;
    return ticks;
}

} // namespace Verdania
