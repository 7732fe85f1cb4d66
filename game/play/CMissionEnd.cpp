// The stage end conditions: counts of the unit lists, the friend count, the tutorial zap counters and
// the play clock, read from the shared state.
#include "game/play/CMissionEnd.h"

#include "engine/base/Log.h"
#include "game/services/CUtil.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

#include <memory>

namespace Verdania {

namespace {

// Decides whether a stage is won or lost by looking up one check function per stage in a single
// table. The constructor fills mpTable with the fail checks at the stage number and the clear
// checks kStageCount places further on, and GetFailDelegate and GetClearDelegate call the entry
// they find. The checks keep no state: each call reads the unit lists, the friend count, the zap
// counters and the clock afresh from CUtil. The one shared object is made on first use and reached
// through getMyMissionEnd.
std::unique_ptr<CMissionEnd>& Instance() {
    static std::unique_ptr<CMissionEnd> instance;
    return instance;
}

// A list that does not exist counts as empty, so a goal of "at least n" is not met and a goal of
// "none left" is.
int Count(const CUnitList* list) {
    return list != nullptr ? list->GetCount() : 0;
}

// Counts the units whose miAshu equals the given number. The list may be null, but its entries may
// not.
int CountAshu(const CUnitList* list, int ashu) {
    int n = 0;
    if (list != nullptr) {
        for (const CUnitBase* u : *list) {
            n += u->miAshu == ashu ? 1 : 0;
        }
    }
    return n;
}

// Also true before a machine of this kind has appeared. That is why each clear check using it
// tests the clock as well.
bool NoEnemyOfKind(int kind) {
    const CUnitList* enemies = getMyUtil()->mpEnemyList;
    return enemies == nullptr || enemies->CountKindOne(kind) == 0;
}

bool NoEnemies() {
    return Count(getMyUtil()->mpEnemyList) == 0;
}

int64_t Clock() {
    return getMyUtil()->miTimer;
}

int Friends() {
    return getMyUtil()->GetFriendCount();
}

// The machines of a "defeat" stage are gone (or there never were any) once the clock passes the limit.
bool ClearedOfEnemiesAfter(int limit) {
    return NoEnemies() && Clock() > limit;
}

} // namespace

// Each stage starts with the common rule that having no friends loses. The five assignments after
// the loop replace that rule for their stages, so a replacement that still needs it has to test
// the friends itself.
CMissionEnd::CMissionEnd() {
    for (int stage = 0; stage < kStageCount; ++stage) {
        mpTable[stage] = &CMissionEnd::FailCheck_NoFriends;
    }
    mpTable[17] = &CMissionEnd::FailCheck_Mission17;
    mpTable[39] = &CMissionEnd::FailCheck_Mission39;
    mpTable[41] = &CMissionEnd::FailCheck_Mission41;
    mpTable[44] = &CMissionEnd::FailCheck_Mission44;
    mpTable[50] = &CMissionEnd::FailCheck_Mission50;

    // The order matters: the position in this list decides the stage, so a check put in the middle
    // would shift all those after it.
    const Predicate clears[] = {
        &CMissionEnd::ClearCheck_Mission1,  &CMissionEnd::ClearCheck_Mission2,
        &CMissionEnd::ClearCheck_Mission3,  &CMissionEnd::ClearCheck_Mission4,
        &CMissionEnd::ClearCheck_Mission5,  &CMissionEnd::ClearCheck_Mission6,
        &CMissionEnd::ClearCheck_Mission7,  &CMissionEnd::ClearCheck_Mission8,
        &CMissionEnd::ClearCheck_Mission9,  &CMissionEnd::ClearCheck_Mission10,
        &CMissionEnd::ClearCheck_Mission11, &CMissionEnd::ClearCheck_Mission12,
        &CMissionEnd::ClearCheck_Mission13, &CMissionEnd::ClearCheck_Mission14,
        &CMissionEnd::ClearCheck_Mission15, &CMissionEnd::ClearCheck_Mission16,
        &CMissionEnd::ClearCheck_Mission17, &CMissionEnd::ClearCheck_Mission18,
        &CMissionEnd::ClearCheck_Mission19, &CMissionEnd::ClearCheck_Mission20,
        &CMissionEnd::ClearCheck_Mission21, &CMissionEnd::ClearCheck_Mission22,
        &CMissionEnd::ClearCheck_Mission23, &CMissionEnd::ClearCheck_Mission24,
        &CMissionEnd::ClearCheck_Mission25, &CMissionEnd::ClearCheck_Mission26,
        &CMissionEnd::ClearCheck_Mission27, &CMissionEnd::ClearCheck_Mission28,
        &CMissionEnd::ClearCheck_Mission29, &CMissionEnd::ClearCheck_Mission30,
        &CMissionEnd::ClearCheck_Mission31, &CMissionEnd::ClearCheck_Mission32,
        &CMissionEnd::ClearCheck_Mission33, &CMissionEnd::ClearCheck_Mission34,
        &CMissionEnd::ClearCheck_Mission35, &CMissionEnd::ClearCheck_Mission36,
        &CMissionEnd::ClearCheck_Mission37, &CMissionEnd::ClearCheck_Mission38,
        &CMissionEnd::ClearCheck_Mission39, &CMissionEnd::ClearCheck_Mission40,
        &CMissionEnd::ClearCheck_Mission41, &CMissionEnd::ClearCheck_Mission42,
        &CMissionEnd::ClearCheck_Mission43, &CMissionEnd::ClearCheck_Mission44,
        &CMissionEnd::ClearCheck_Mission45, &CMissionEnd::ClearCheck_Mission46,
        &CMissionEnd::ClearCheck_Mission47, &CMissionEnd::ClearCheck_Mission48,
        &CMissionEnd::ClearCheck_Mission49, &CMissionEnd::ClearCheck_Mission50,
    };
    // Entry 0 belongs to stage 1, hence the 1 in the index. Stages 51, 52 and 56 get no clear
    // check here.
    for (int i = 0; i < 50; ++i) {
        mpTable[kStageCount + 1 + i] = clears[i];
    }
    mpTable[kStageCount + 53] = &CMissionEnd::ClearCheck_Mission53;
    mpTable[kStageCount + 54] = &CMissionEnd::ClearCheck_Mission54;
    mpTable[kStageCount + 55] = &CMissionEnd::ClearCheck_Mission55;
    mpTable[kStageCount + 57] = &CMissionEnd::ClearCheck_Mission57;
}

// The same table serves two purposes. For stages 39, 41 and 50 the clock is a deadline used by the
// fail checks; for the others it is the time that must pass before the stage can be cleared. For
// example, 18010 is five minutes of 3600 frames plus ten, and as the checks use a strict
// comparison, frame 18011 is the first to count.
int CMissionEnd::StageClock(int stage) {
    // Columns: stage, clock. Every clock lies ten frames past a whole game minute except stage 23's
    // half minute, stage 43's six seconds and the three stages that must be won in time.
    static constexpr int kClocks[][2] = {
        {7, 18010},  {12, 18010}, {13, 18010}, {14, 18010}, {15, 18010}, {16, 18010}, {17, 36010},
        {18, 25210}, {19, 36010}, {22, 32410}, {23, 1810},  {24, 28810}, {25, 21610}, {26, 25210},
        {29, 3610},  {32, 23410}, {34, 10810}, {35, 14410}, {36, 21610}, {37, 25210}, {38, 28810},
        {39, 36000}, {40, 25210}, {41, 18000}, {43, 370},   {44, 18010}, {45, 36010}, {46, 36010},
        {47, 36010}, {48, 21610}, {49, 90010}, {50, 72000}, {53, 72010}, {54, 54010}, {55, 72010},
    };
    for (const auto& row : kClocks) {
        if (row[0] == stage) {
            return row[1];
        }
    }
    // A stage without a row gets 0, which any running clock exceeds. A new check that uses
    // StageClock therefore needs its row here, or its time condition holds almost at once.
    return 0;
}

bool CMissionEnd::GetClearDelegate(int stage) {
    // A stage number from outside the table (a damaged save, a stray call) clears nothing.
    if (stage < 0 || stage >= kStageCount || mpTable[kStageCount + stage] == nullptr) {
        return false;
    }
    return (this->*mpTable[kStageCount + stage])();
}

// The same bounds and null tests as for clearing, but without the kStageCount offset, since the
// fail checks fill the first half of the table.
bool CMissionEnd::GetFailDelegate(int stage) {
    if (stage < 0 || stage >= kStageCount || mpTable[stage] == nullptr) {
        return false;
    }
    return (this->*mpTable[stage])();
}

// ---- fail conditions ----

bool CMissionEnd::FailCheck_NoFriends() {
    // There is no waiting time, so the friends have to be in place before the first check of a
    // stage that uses this rule.
    return Friends() <= 0;
}

// Replaces the friend count with two families that must both survive. One unit in mpGamouList and
// one matching egg for mpZusiList keep the stage going; if that egg is lost without hatching,
// headrams becomes 0 and the stage fails.
bool CMissionEnd::FailCheck_Mission17() {
    CUtil* u = getMyUtil();
    // An egg that will hatch into the missing family keeps the stage alive.
    const int rexes = Count(u->mpGamouList) + (u->mpEggList ? u->mpEggList->CountKindTwo(34) : 0);
    const int headrams = Count(u->mpZusiList) + (u->mpEggList ? u->mpEggList->CountKindTwo(33) : 0);
    // Nothing can fail during the first ten frames, even if both counts are still zero.
    return Clock() > 10 && (rexes == 0 || headrams == 0);
}

// Frame 36000 is still in time and 36001 is too late. The clear check ignores the clock, so with
// 500 friends at that moment both checks are true and the caller's order decides.
bool CMissionEnd::FailCheck_Mission39() {
    return Friends() == 0 || Clock() > StageClock(39);
}
bool CMissionEnd::FailCheck_Mission41() {
    return Friends() == 0 || Clock() > StageClock(41);
}
// The friend count matters only after the first minute: 49 friends at frame 3601 lose, while 50 go
// on. Before that even zero friends do not fail this stage.
bool CMissionEnd::FailCheck_Mission44() {
    return Friends() < 50 && Clock() > 3600;
}
bool CMissionEnd::FailCheck_Mission50() {
    return Friends() == 0 || Clock() > StageClock(50);
}

// ---- clear conditions ----

bool CMissionEnd::ClearCheck_Mission1() {
    // Counts what the player has done and not what is alive now, so later losses do not undo it.
    // CHUDTutorial ends its guidance at the same limits for stages 1 and 2.
    return getMyUtil()->miZapTenCount > 2;
}
bool CMissionEnd::ClearCheck_Mission2() {
    return getMyUtil()->miZapHanaCount > 4;
}
// From here on a list's present size is compared, so units lost before the check no longer count
// towards the goal.
bool CMissionEnd::ClearCheck_Mission3() {
    return Count(getMyUtil()->mpKonohanaList) >= 5;
}
bool CMissionEnd::ClearCheck_Mission4() {
    return Count(getMyUtil()->mpTamatukuriList) >= 5;
}
bool CMissionEnd::ClearCheck_Mission5() {
    return Count(getMyUtil()->mpThirteenList) >= 5;
}
bool CMissionEnd::ClearCheck_Mission6() {
    return Count(getMyUtil()->mpNawateList) >= 5;
}
// Only machines of the named kind have to be gone; others may remain. Destroying them early does
// not clear the stage before its clock has passed.
bool CMissionEnd::ClearCheck_Mission7() {
    return NoEnemyOfKind(100) && Clock() > StageClock(7);
}
bool CMissionEnd::ClearCheck_Mission8() {
    return Count(getMyUtil()->mpNGKList) >= 3;
}
bool CMissionEnd::ClearCheck_Mission9() {
    return Count(getMyUtil()->mpGamouList) >= 3;
}
bool CMissionEnd::ClearCheck_Mission10() {
    return Count(getMyUtil()->mpZusiList) >= 3;
}
bool CMissionEnd::ClearCheck_Mission11() {
    return Count(getMyUtil()->mpKoboreguchiList) >= 3;
}
bool CMissionEnd::ClearCheck_Mission12() {
    return NoEnemyOfKind(100) && Clock() > StageClock(12);
}
bool CMissionEnd::ClearCheck_Mission13() {
    return NoEnemyOfKind(102) && Clock() > StageClock(13);
}
bool CMissionEnd::ClearCheck_Mission14() {
    return NoEnemyOfKind(101) && Clock() > StageClock(14);
}
bool CMissionEnd::ClearCheck_Mission15() {
    return NoEnemyOfKind(110) && Clock() > StageClock(15);
}
bool CMissionEnd::ClearCheck_Mission16() {
    return NoEnemyOfKind(111) && Clock() > StageClock(16);
}

// Unlike the fail check, eggs do not count here: both families need a living unit when the time is
// up.
bool CMissionEnd::ClearCheck_Mission17() {
    CUtil* u = getMyUtil();
    return Count(u->mpGamouList) >= 1 && Count(u->mpZusiList) >= 1 && Clock() > StageClock(17);
}

bool CMissionEnd::ClearCheck_Mission18() {
    return NoEnemyOfKind(112) && Clock() > StageClock(18);
}
bool CMissionEnd::ClearCheck_Mission19() {
    return NoEnemyOfKind(113) && Clock() > StageClock(19);
}
bool CMissionEnd::ClearCheck_Mission20() {
    return Count(getMyUtil()->mpHanaList) >= 10;
}
bool CMissionEnd::ClearCheck_Mission21() {
    return Count(getMyUtil()->mpTenList) >= 10;
}
// This form looks at the whole enemy list, so a machine of any kind holds the stage open.
bool CMissionEnd::ClearCheck_Mission22() {
    return ClearedOfEnemiesAfter(StageClock(22));
}

// Needs at least one unit in each of the ten family lists at the same moment, after half a minute
// and ten frames. A single empty or absent list is enough to refuse.
bool CMissionEnd::ClearCheck_Mission23() {
    CUtil* u = getMyUtil();
    const CUnitList* families[] = {u->mpTenList,   u->mpTamatukuriList, u->mpThirteenList, u->mpZusiList,
                                   u->mpGamouList, u->mpHanaList,       u->mpNawateList,   u->mpKonohanaList,
                                   u->mpNGKList,   u->mpKoboreguchiList};
    for (const CUnitList* list : families) {
        if (Count(list) < 1) {
            return false;
        }
    }
    return Clock() > StageClock(23);
}

// Both kinds have to be gone in the same check. A machine of another kind does not matter.
bool CMissionEnd::ClearCheck_Mission24() {
    return NoEnemyOfKind(100) && NoEnemyOfKind(110) && Clock() > StageClock(24);
}
bool CMissionEnd::ClearCheck_Mission25() {
    return NoEnemyOfKind(110) && NoEnemyOfKind(111) && Clock() > StageClock(25);
}
bool CMissionEnd::ClearCheck_Mission26() {
    return NoEnemyOfKind(111) && NoEnemyOfKind(112) && Clock() > StageClock(26);
}
bool CMissionEnd::ClearCheck_Mission27() {
    return Count(getMyUtil()->mpTenList) >= 300;
}
// Uses the total friend count, so any mixture of families can reach it, unlike the stages that ask
// for one list.
bool CMissionEnd::ClearCheck_Mission28() {
    return Friends() >= 200;
}
bool CMissionEnd::ClearCheck_Mission29() {
    return NoEnemyOfKind(103) && Clock() > StageClock(29);
}
bool CMissionEnd::ClearCheck_Mission30() {
    return Count(getMyUtil()->mpGamouList) >= 20;
}

// Each list has to reach the number by itself: 30 in one and 10 in the other do not clear the
// stage.
bool CMissionEnd::ClearCheck_Mission31() {
    CUtil* u = getMyUtil();
    return Count(u->mpHanaList) >= 20 && Count(u->mpTenList) >= 20;
}

bool CMissionEnd::ClearCheck_Mission32() {
    return ClearedOfEnemiesAfter(StageClock(32));
}

bool CMissionEnd::ClearCheck_Mission33() {
    CUtil* u = getMyUtil();
    return Count(u->mpGamouList) >= 10 && Count(u->mpNGKList) >= 10;
}

// Only the kind-110 machine has to go; the kind-103 one may stay.
bool CMissionEnd::ClearCheck_Mission34() {
    return NoEnemyOfKind(110) && Clock() > StageClock(34);
}
bool CMissionEnd::ClearCheck_Mission35() {
    return ClearedOfEnemiesAfter(StageClock(35));
}
bool CMissionEnd::ClearCheck_Mission36() {
    return ClearedOfEnemiesAfter(StageClock(36));
}
bool CMissionEnd::ClearCheck_Mission37() {
    return ClearedOfEnemiesAfter(StageClock(37));
}
bool CMissionEnd::ClearCheck_Mission38() {
    return ClearedOfEnemiesAfter(StageClock(38));
}
bool CMissionEnd::ClearCheck_Mission39() {
    return Friends() >= 500;
}

// Every call writes a log line before the test, whatever the result.
bool CMissionEnd::ClearCheck_Mission40() {
    eng::logInfo("enemyNum = %d", Count(getMyUtil()->mpEnemyList));
    return ClearedOfEnemiesAfter(StageClock(40));
}

// Only units in mpKonohanaList with miAshu 39 count. The time limit of this stage is kept by its
// fail check.
bool CMissionEnd::ClearCheck_Mission41() {
    return CountAshu(getMyUtil()->mpKonohanaList, 39) >= 1;
}
bool CMissionEnd::ClearCheck_Mission42() {
    return Count(getMyUtil()->mpTenList) >= 1;
}
// The clock is 370, six seconds plus ten frames, so an empty enemy list clears the stage very
// early. Machines have to be in the list by then to hold it open.
bool CMissionEnd::ClearCheck_Mission43() {
    return ClearedOfEnemiesAfter(StageClock(43));
}
bool CMissionEnd::ClearCheck_Mission44() {
    return ClearedOfEnemiesAfter(StageClock(44));
}
bool CMissionEnd::ClearCheck_Mission45() {
    return ClearedOfEnemiesAfter(StageClock(45));
}
bool CMissionEnd::ClearCheck_Mission46() {
    return ClearedOfEnemiesAfter(StageClock(46));
}
bool CMissionEnd::ClearCheck_Mission47() {
    return ClearedOfEnemiesAfter(StageClock(47));
}
bool CMissionEnd::ClearCheck_Mission48() {
    return ClearedOfEnemiesAfter(StageClock(48));
}
bool CMissionEnd::ClearCheck_Mission49() {
    return ClearedOfEnemiesAfter(StageClock(49));
}
// Thirty units with miAshu 8 must be alive together; other units of mpTamatukuriList add nothing.
// As in stages 39 and 41, the deadline lies in the fail check.
bool CMissionEnd::ClearCheck_Mission50() {
    return CountAshu(getMyUtil()->mpTamatukuriList, 8) >= 30;
}
bool CMissionEnd::ClearCheck_Mission53() {
    return ClearedOfEnemiesAfter(StageClock(53));
}
bool CMissionEnd::ClearCheck_Mission54() {
    return ClearedOfEnemiesAfter(StageClock(54));
}
bool CMissionEnd::ClearCheck_Mission55() {
    return ClearedOfEnemiesAfter(StageClock(55));
}
// Free mode never clears: it ends by failure or by giving up.
bool CMissionEnd::ClearCheck_Mission57() {
    return false;
}

// May be called any number of times: an existing object is kept, so pointers handed out earlier
// stay valid.
void InitMyMissionEnd() {
    if (!Instance()) {
        Instance() = std::make_unique<CMissionEnd>();
    }
}

// Creates the object if needed, so the result is not null. It still belongs to the static pointer
// in Instance and must not be deleted by the caller.
CMissionEnd* getMyMissionEnd() {
    InitMyMissionEnd();
    return Instance().get();
}

} // namespace Verdania
