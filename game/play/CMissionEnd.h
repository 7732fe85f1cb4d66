// Every stage's clear and fail conditions in one table indexed by stage number; the mission screen
// asks both for the current stage once per unpaused frame, after the world update.
#pragma once

namespace Verdania {

class CUnitList;

class CMissionEnd {
public:
    /// A condition of the table: answers from the shared state only.
    using Predicate = bool (CMissionEnd::*)();
    /// Stages 0..59 have an entry; fail conditions sit at the stage, clear conditions at 60 + stage.
    static constexpr int kStageCount = 60;

    /// Fills the table: every stage fails with no friends left unless it has its own fail condition;
    /// stages 1-50, 53-55 and 57 get their clear conditions.
    CMissionEnd();

    /// The stage's clear condition; false for a stage without one (0, 51, 52, 56, 58, 59, or outside
    /// 0..59).
    bool GetClearDelegate(int stage);
    /// The stage's fail condition; false for a stage outside 0..59.
    bool GetFailDelegate(int stage);

    /// The play clock (frames) a stage's end tests compare with: the earliest clear of a stage that
    /// must be held (its machines beaten, stage 17's pair kept, stage 23's families shown), the
    /// latest moment of one that must be won in time (39, 41, 50); 0 for a stage without one.
    static int StageClock(int stage);

    bool FailCheck_NoFriends();
    bool FailCheck_Mission17();
    bool FailCheck_Mission39();
    bool FailCheck_Mission41();
    bool FailCheck_Mission44();
    bool FailCheck_Mission50();

    bool ClearCheck_Mission1();
    bool ClearCheck_Mission2();
    bool ClearCheck_Mission3();
    bool ClearCheck_Mission4();
    bool ClearCheck_Mission5();
    bool ClearCheck_Mission6();
    bool ClearCheck_Mission7();
    bool ClearCheck_Mission8();
    bool ClearCheck_Mission9();
    bool ClearCheck_Mission10();
    bool ClearCheck_Mission11();
    bool ClearCheck_Mission12();
    bool ClearCheck_Mission13();
    bool ClearCheck_Mission14();
    bool ClearCheck_Mission15();
    bool ClearCheck_Mission16();
    bool ClearCheck_Mission17();
    bool ClearCheck_Mission18();
    bool ClearCheck_Mission19();
    bool ClearCheck_Mission20();
    bool ClearCheck_Mission21();
    bool ClearCheck_Mission22();
    bool ClearCheck_Mission23();
    bool ClearCheck_Mission24();
    bool ClearCheck_Mission25();
    bool ClearCheck_Mission26();
    bool ClearCheck_Mission27();
    bool ClearCheck_Mission28();
    bool ClearCheck_Mission29();
    bool ClearCheck_Mission30();
    bool ClearCheck_Mission31();
    bool ClearCheck_Mission32();
    bool ClearCheck_Mission33();
    bool ClearCheck_Mission34();
    bool ClearCheck_Mission35();
    bool ClearCheck_Mission36();
    bool ClearCheck_Mission37();
    bool ClearCheck_Mission38();
    bool ClearCheck_Mission39();
    bool ClearCheck_Mission40();
    bool ClearCheck_Mission41();
    bool ClearCheck_Mission42();
    bool ClearCheck_Mission43();
    bool ClearCheck_Mission44();
    bool ClearCheck_Mission45();
    bool ClearCheck_Mission46();
    bool ClearCheck_Mission47();
    bool ClearCheck_Mission48();
    bool ClearCheck_Mission49();
    bool ClearCheck_Mission50();
    bool ClearCheck_Mission53();
    bool ClearCheck_Mission54();
    bool ClearCheck_Mission55();
    bool ClearCheck_Mission57();

private:
    // Entries 0..59 fail, 60..119 clear; an empty clear entry answers false.
    Predicate mpTable[2 * kStageCount] = {};
};

/// Creates the single table unless it exists.
void InitMyMissionEnd();
/// The single table; creates it on first use.
CMissionEnd* getMyMissionEnd();

} // namespace Verdania
