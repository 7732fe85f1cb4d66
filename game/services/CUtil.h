// The one shared game state: every unit list and the kind-to-list map, the play-field geometry, the
// mission clock and result, pending god zaps, interface flags, random numbers and the local clock.
#pragma once

#include "engine/base/Types.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace eng {
class Node;
}

namespace Verdania {

class CUnitList;
class CGodZap;

class CUtil {
public:
    /// Local time of day as the appearance conditions read it.
    struct LocalTime {
        int miHour = 0; ///< 0-23
        int miWday = 0; ///< 0 = Sunday ... 6 = Saturday
    };
    using ClockProvider = std::function<LocalTime()>;

    /// Fills the geometry from the running view's visible size and sets the start values.
    bool init();
    /// Fills the geometry from the given visible size and sets the start values (what init() does).
    void InitWithVisibleSize(const eng::Size& visibleSize);

    /// Units in the 19 kind lists (not the temporary lists, not the off list); a missing list counts 0.
    int GetAllCount() const;
    /// Units in the seed, egg, five plant and six animal lists, plus the off list.
    int GetFriendCount() const;
    /// Units in the effect list.
    int GetEffectCount() const;

    /// A non-negative pseudo-random number (0 .. 2^31 - 1) from the shared 48-bit generator.
    int Rand();
    /// Rand() modulo max(1, floor(n / mfRandScale)): 0 .. n-1 for n >= 1, and 0 for n <= 1.
    int RandInterp(int n);
    /// A scatter offset in -range .. range-1 from one Rand() (0 for a range <= 0); worked in 64 bits
    /// so that no range can overflow the span.
    int RandOffset(int range);
    /// Restarts the shared generator from a seed (the simulator and tests; the game never seeds).
    static void SeedRand(long seed);
    /// Restarts the shared generator's unseeded default sequence.
    static void ResetRand();

    /// Family kind of species row ashu (30-35 animals, 40-44 plants); -1 outside rows 0-49.
    static int GetTypeAnimalTypeFromAnimalIndex(int ashu);

    /// Empties the 19 kind lists and the three temporary lists without freeing units; the off list stays.
    void ReleaseAllLists();

    void setTargetNode(eng::Node* node) { mpTargetNode = node; }
    eng::Node* getTargetNode() const { return mpTargetNode; }
    void setTimer(int64_t ticks) { miTimer = ticks; }
    /// Adds `elapsed` ticks (dt x 60 x game speed) to a play clock kept as whole ticks and the part of
    /// a tick carried over (0 <= rest < 1); answers the whole ticks. Whole ticks never lose a frame
    /// the way a float clock does once it passes 2^24.
    static int64_t AdvancePlayClock(int64_t& ticks, float& rest, float elapsed);
    int64_t getTimer() const { return miTimer; }
    void SetTargetSelectNumber(int id) { miTargetSelectNumber = id; }
    int GetTargetSelectNumber() const { return miTargetSelectNumber; }

    /// Local hour 0-23 from the clock provider.
    int getHour() const;
    /// Local weekday 0 (Sunday) - 6 from the clock provider.
    int getWday() const;
    /// Replaces the local clock for every reader; an empty provider restores the system clock.
    static void SetClockProvider(ClockProvider provider);
    /// Shorthand for a provider that always answers the given hour and weekday.
    static void SetFixedClock(int hour, int wday);

    /// The plant and animal lists in the order a finger tests them, seeds and eggs first, then the
    /// plants, then the animals: the order of the god zap's strikes and of the magnifier's choice.
    std::array<CUnitList*, 13> TouchOrderLists() const {
        return {mpSeedList,       mpEggList,         mpHanaList,  mpKonohanaList, mpNGKList,
                mpNawateList,     mpKoboreguchiList, mpTenList,   mpThirteenList, mpGamouList,
                mpTamatukuriList, mpZusiList,        mpTenRedList};
    }

    /// The shared state while it exists, else nullptr: getMyUtil's fast path. Set and cleared only by
    /// InitmUtil and ReleasemUtil.
    static inline CUtil* spShared = nullptr;

    CUnitList* mpTempSeedList = nullptr;
    CUnitList* mpTempEggList = nullptr;
    CUnitList* mpTempEnemyList = nullptr;
    CUnitList* mpSeedList = nullptr;
    CUnitList* mpEggList = nullptr;
    CUnitList* mpYoubunList = nullptr;
    CUnitList* mpEffectList = nullptr;
    CUnitList* mpEnemyList = nullptr;
    CUnitList* mpTamaList = nullptr;
    CUnitList* mpKareList = nullptr;
    CUnitList* mpHanaList = nullptr;
    CUnitList* mpKonohanaList = nullptr;
    CUnitList* mpNGKList = nullptr;
    CUnitList* mpKoboreguchiList = nullptr;
    CUnitList* mpNawateList = nullptr;
    CUnitList* mpShitaiList = nullptr;
    CUnitList* mpTenList = nullptr;
    CUnitList* mpTenRedList = nullptr;
    CUnitList* mpTamatukuriList = nullptr;
    CUnitList* mpZusiList = nullptr;
    CUnitList* mpThirteenList = nullptr;
    CUnitList* mpGamouList = nullptr;
    CUnitList* mpOffList = nullptr;
    bool mbFromBackground = false;
    int miZapTenCount = 0;
    int miZapHanaCount = 0;
    std::vector<CGodZap*> mvZapRequests;
    std::vector<CGodZap*> mvZaps;
    float mfGameSpeed = 1.0f;
    eng::Node* mpTargetNode = nullptr;
    // 64 bits: at 60 ticks a second, twice that at double speed, it runs for as long as the process.
    int64_t miTimer = 0;
    int miTargetSelectNumber = 0;
    float mfRandScale = 1.0f;
    // Looking up a kind that has no list inserts a null entry: only registered kinds are looked up.
    std::map<int, CUnitList*> mKindListMap;
    int miMissionResult = 0;
    bool mbWarningRequest = false;
    float mfPlayBottom = 0.0f;
    float mfScaleFactor = 1.0f;
    eng::Size mVisibleSize;
    float mfCenterX = 0.0f;
    float mfCenterY = 0.0f;
    bool mbPaused = false;
    bool mbDebugMode = false;
    int miTouchMode = 2;
    int miQuality = 0;

private:
    // The 19 kind lists in declaration order, for the counts and the release.
    std::vector<CUnitList*> KindLists() const;
    // Zeroes the count of zaps waiting for a hit test (CUnitList::ZapCount).
    static void ResetZapCount();

    // The list counts, the release, KindLists and ResetZapCount are defined in game/world/CUtil_Lists.cpp,
    // beside the lists they walk.
};

/// Creates the shared state unless it exists.
void InitmUtil();
/// The single shared state; creates it (and runs init()) on first use. Every unit asks for it several
/// times a tick, so the call stays inline.
inline CUtil* getMyUtil() {
    if (CUtil::spShared == nullptr) {
        InitmUtil();
    }
    return CUtil::spShared;
}
/// Destroys the shared state so the next getMyUtil() builds a fresh one (tests and the simulator).
void ReleasemUtil();

} // namespace Verdania
