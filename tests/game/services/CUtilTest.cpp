// The shared game state: geometry from the visible size, counts over the unit lists, the random
// source and the replaceable local clock.
#include "game/services/CUtil.h"
#include "game/world/CUnitList.h"

#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <climits>

#include <algorithm>
#include <cstdlib>
#include <ctime>

using Verdania::CUnitBase;
using Verdania::CUnitList;
using Verdania::CUtil;

namespace {

// Lists never look inside a unit, so distinct addresses stand in for units here.
CUnitBase* FakeUnit(int i) {
    static char storage[64];
    return reinterpret_cast<CUnitBase*>(&storage[i]);
}

} // namespace

TEST(SharedStateGeometry, PlayBottomAndLoupeScaleFollowVisibleHeight) {
    // Columns: visible height, expected band below the content, expected magnification step.
    struct Case {
        float height;
        float playBottom;
        float scale;
    };
    const Case cases[] = {{500, 0, 1.0f},      {544, 0, 1.0f},      {600, 28, 1.0f},
                          {768, 112, 1.0f},    {769, 112.5f, 1.6f}, {800, 128, 1.6f},
                          {801, 128.5f, 2.0f}, {1200, 328, 2.0f},   {1201, 328.5f, 2.6f}};
    for (const Case& c : cases) {
        CUtil util;
        util.InitWithVisibleSize(eng::Size(960, c.height));
        EXPECT_FLOAT_EQ(util.mfPlayBottom, c.playBottom) << "height " << c.height;
        EXPECT_FLOAT_EQ(util.mfScaleFactor, c.scale) << "height " << c.height;
        EXPECT_FLOAT_EQ(util.mfCenterX, 480.0f);
        EXPECT_FLOAT_EQ(util.mfCenterY, c.height * 0.5f);
        EXPECT_EQ(util.mVisibleSize, eng::Size(960, c.height));
    }
}

TEST(SharedStateGeometry, InitSetsTheStartValues) {
    CUtil util;
    util.mbFromBackground = true;
    util.mbPaused = true;
    util.miMissionResult = -1;
    util.mbWarningRequest = true;
    util.miZapTenCount = 4;
    util.miZapHanaCount = 5;
    util.miTimer = 900;
    util.miTargetSelectNumber = 80;
    util.mbDebugMode = true;
    util.miTouchMode = 1;
    util.mfGameSpeed = 2.0f;
    util.setTargetNode(reinterpret_cast<eng::Node*>(FakeUnit(0)));
    CUnitList::ZapCount = 7;

    util.InitWithVisibleSize(eng::Size(960, 600));
    EXPECT_FALSE(util.mbFromBackground);
    EXPECT_FALSE(util.mbPaused);
    EXPECT_EQ(util.miMissionResult, 0);
    EXPECT_FALSE(util.mbWarningRequest);
    EXPECT_EQ(util.miZapTenCount, 0);
    EXPECT_EQ(util.miZapHanaCount, 0);
    EXPECT_EQ(util.getTimer(), 0);
    EXPECT_EQ(util.GetTargetSelectNumber(), 0);
    EXPECT_FALSE(util.mbDebugMode);
    EXPECT_EQ(util.miTouchMode, 2);
    EXPECT_FLOAT_EQ(util.mfGameSpeed, 1.0f);
    EXPECT_FLOAT_EQ(util.mfRandScale, 1.0f);
    EXPECT_EQ(util.getTargetNode(), nullptr);
    EXPECT_EQ(CUnitList::ZapCount, 0);
}

TEST(SharedStateCounts, CountsAndReleaseCoverTheRightLists) {
    CUnitList seeds, eggs, hana, nawate, ten, gamou, enemies, effects, youbun, shitai, tempSeeds, off;
    CUtil util;
    util.mpSeedList = &seeds;
    util.mpEggList = &eggs;
    util.mpHanaList = &hana;
    util.mpNawateList = &nawate;
    util.mpTenList = &ten;
    util.mpGamouList = &gamou;
    util.mpEnemyList = &enemies;
    util.mpEffectList = &effects;
    util.mpYoubunList = &youbun;
    util.mpShitaiList = &shitai;
    util.mpTempSeedList = &tempSeeds;
    util.mpOffList = &off;
    // Every other list is still missing, as before the unit factory has run: they count 0.
    int next = 0;
    for (CUnitList* list : {&seeds, &eggs, &hana, &nawate, &ten, &gamou, &enemies, &effects, &youbun, &shitai,
                            &tempSeeds, &off}) {
        list->Add(FakeUnit(next++));
    }
    enemies.Add(FakeUnit(next++));
    effects.Add(FakeUnit(next++));

    EXPECT_EQ(util.GetAllCount(), 12);   // ten kind lists, two of them with two units
    EXPECT_EQ(util.GetFriendCount(), 7); // seeds, eggs, two plants, two animals and the off list
    EXPECT_EQ(util.GetEffectCount(), 2);

    util.ReleaseAllLists();
    EXPECT_EQ(util.GetAllCount(), 0);
    EXPECT_EQ(tempSeeds.GetCount(), 0);
    EXPECT_EQ(off.GetCount(), 1);
    EXPECT_EQ(util.GetFriendCount(), 1);
}

TEST(SharedStateCounts, UnitListKeepsOrderAndIgnoresNullAndDuplicates) {
    CUnitList list;
    list.Add(FakeUnit(1));
    list.Add(nullptr);
    list.Add(FakeUnit(2));
    list.Add(FakeUnit(1));
    list.Add(FakeUnit(3));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Get(0), FakeUnit(1));
    EXPECT_EQ(list.Get(1), FakeUnit(2));
    EXPECT_EQ(list.Get(2), FakeUnit(3));
    list.Remove(FakeUnit(2));
    EXPECT_EQ(list.GetCount(), 3);
    list.Destroy();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(SharedStateRandom, UnseededAndSeededSequencesMatchThe48BitGenerator) {
    CUtil util;
    // An unseeded lrand48 starts from the same state as srand48(0x1234ABCD).
    CUtil::ResetRand();
    srand48(0x1234ABCD);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(util.Rand(), lrand48()) << "draw " << i;
    }
    CUtil::SeedRand(20260407);
    srand48(20260407);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(util.Rand(), lrand48()) << "draw " << i;
    }
    CUtil::ResetRand();
}

TEST(SharedStateRandom, RandInterpStaysInRange) {
    CUtil util;
    CUtil::SeedRand(5);
    for (int n : {-3, 0, 1}) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(util.RandInterp(n), 0) << "n " << n;
        }
    }
    int lowest = 100;
    int highest = -1;
    for (int i = 0; i < 2000; ++i) {
        const int r = util.RandInterp(100);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 99);
    CUtil::ResetRand();
}

TEST(SharedStateRandom, RandInterpDrawsOnceAndHugeChancesStayRare) {
    // Columns: n, the modulus the draw is taken by. Every n draws exactly one Rand(), so the sequence
    // after it is the same whatever n was; n near INT_MAX rounds up to 2^31 as a float and must
    // neither wrap to a negative modulus nor become a certain draw.
    const struct {
        int n;
        int modulus;
    } cases[] = {{-5, 1},
                 {0, 1},
                 {1, 1},
                 {60, 60},
                 {6000, 6000},
                 {16777217, 16777216},
                 {2147483520, 2147483520},
                 {2147483600, INT_MAX},
                 {INT_MAX, INT_MAX}};
    CUtil util;
    for (const auto& c : cases) {
        CUtil::SeedRand(77);
        std::vector<int> interp;
        for (int i = 0; i < 50; ++i) {
            interp.push_back(util.RandInterp(c.n));
        }
        const int after = util.Rand();
        CUtil::SeedRand(77);
        for (int i = 0; i < 50; ++i) {
            ASSERT_EQ(interp[static_cast<size_t>(i)], util.Rand() % c.modulus)
                << "n " << c.n << " draw " << i;
        }
        EXPECT_EQ(util.Rand(), after) << "n " << c.n;
    }
    CUtil::ResetRand();
}

TEST(SharedStateRandom, RandOffsetCoversTheSpanWithoutOverflow) {
    CUtil util;
    CUtil::SeedRand(9);
    // Columns: range, lowest allowed, highest allowed.
    const struct {
        int range;
        long long lo;
        long long hi;
    } cases[] = {{0, 0, 0},
                 {-4, 0, 0},
                 {3, -3, 2},
                 {1 << 30, -(1LL << 30), (1LL << 30) - 1},
                 {INT_MAX, -static_cast<long long>(INT_MAX), INT_MAX - 1LL}};
    for (const auto& c : cases) {
        for (int i = 0; i < 200; ++i) {
            const int v = util.RandOffset(c.range);
            ASSERT_GE(v, c.lo) << "range " << c.range;
            ASSERT_LE(v, c.hi) << "range " << c.range;
        }
    }
    CUtil::ResetRand();
}

TEST(SharedStateFamilies, SpeciesRowsMapToTheirFamilyKind) {
    // Columns: first row of a family, last row, family kind; the rows around the table read -1.
    const int families[][3] = {{0, 3, 30},   {4, 5, 35},   {6, 9, 31},   {10, 13, 32},
                               {14, 21, 33}, {22, 29, 34}, {30, 33, 40}, {34, 37, 41},
                               {38, 41, 42}, {42, 45, 43}, {46, 49, 44}};
    for (const auto& f : families) {
        for (int row = f[0]; row <= f[1]; ++row) {
            EXPECT_EQ(CUtil::GetTypeAnimalTypeFromAnimalIndex(row), f[2]) << "row " << row;
        }
    }
    for (int row : {-100, -1, 50, 51, 1000}) {
        EXPECT_EQ(CUtil::GetTypeAnimalTypeFromAnimalIndex(row), -1) << "row " << row;
    }
}

TEST(SharedStateClock, ProviderReplacesTheLocalClock) {
    CUtil util;
    CUtil::SetFixedClock(22, 3);
    EXPECT_EQ(util.getHour(), 22);
    EXPECT_EQ(util.getWday(), 3);

    int calls = 0;
    CUtil::SetClockProvider([&calls] {
        ++calls;
        return CUtil::LocalTime{calls, 6};
    });
    EXPECT_EQ(util.getHour(), 1);
    EXPECT_EQ(util.getHour(), 2);
    EXPECT_EQ(util.getWday(), 6);

    CUtil::SetClockProvider({});
    const auto localNow = [] {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    };
    const std::tm before = localNow();
    const int hour = util.getHour();
    const int wday = util.getWday();
    const std::tm after = localNow();
    EXPECT_TRUE(hour == before.tm_hour || hour == after.tm_hour);
    EXPECT_TRUE(wday == before.tm_wday || wday == after.tm_wday);
}

TEST(SharedStateAccess, OneInstanceCreatedAndInitialisedOnFirstUse) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->getView().setFrameSize(eng::Size(1280, 800));
    director->getView().setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_WIDTH);
    Verdania::ReleasemUtil();
    CUtil* util = Verdania::getMyUtil();
    ASSERT_NE(util, nullptr);
    EXPECT_EQ(util->miTouchMode, 2);
    // The geometry comes from the view at creation: 1280 x 800 at a fixed width of 960 shows 960 x 600.
    EXPECT_EQ(util->mVisibleSize, eng::Size(960, 600));
    EXPECT_FLOAT_EQ(util->mfPlayBottom, 28.0f);
    util->miTimer = 77;
    Verdania::InitmUtil();
    EXPECT_EQ(Verdania::getMyUtil(), util);
    EXPECT_EQ(Verdania::getMyUtil()->miTimer, 77); // init() runs once, at creation
    Verdania::ReleasemUtil();
    EXPECT_EQ(Verdania::getMyUtil()->miTimer, 0);
    Verdania::ReleasemUtil();
    director->reset();
}
