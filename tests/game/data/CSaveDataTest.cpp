// Save files: checksum, backup fallback, rejected and damaged files, and the progress rules.
#include "SaveDataFixture.h"

#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"

#include <climits>
#include <regex>

namespace Verdania::testing {
namespace {

using SaveDataFiles = SaveDataFixture;
using SaveDataRules = SaveDataFixture;

void SetExampleProgress() {
    // By the plain sum these values give 258: forest power 250, stages 4, language 1, campaign 1
    // and one for each of the two species flags.
    CSaveData::SetLanguage(1);
    CSaveData::SetMoriPow(250);
    CSaveData::miUnlockedChanpaignStages = 1;
    CSaveData::SetUnLockedStages(4);
    CSaveData::SetUnLockedAshus(0);
    CSaveData::SetUnLockedAshus(30);
}

// The same dictionary the game writes, with one key's value replaced (or removed when null).
std::string SaveText(const std::string& key, const eng::Value& replacement, bool removeKey = false) {
    // The stored sum stays 258 whatever is replaced, so a replacement that changes the sum is
    // rejected for that alone. The dictionary has no digest and no save number, and the accepted
    // cases below show that a file without them still loads.
    eng::ValueVector flags(50, eng::Value("0"));
    eng::ValueMap dict{{"sumcheck_key", eng::Value("258")}, {"ashu_key", eng::Value(flags)},
                       {"language_key", eng::Value("1")},   {"moripower_key", eng::Value("250")},
                       {"chanpaign_key", eng::Value("1")},  {"stage_key", eng::Value("4")}};
    auto arr = dict["ashu_key"].asValueVector();
    arr[0] = eng::Value("1");
    arr[30] = eng::Value("1");
    dict["ashu_key"] = eng::Value(arr);
    if (removeKey) {
        dict.erase(key);
    } else if (!key.empty()) {
        dict[key] = replacement;
    }
    return eng::PropertyList::writeToString(eng::Value(dict));
}

TEST_F(SaveDataFiles, ExampleProgressStoresChecksum258InBothFiles) {
    SetExampleProgress();
    CSaveData::SaveSaveData();
    eng::ValueMap main = eng::PropertyList::readMapFromFile(MainPath());
    EXPECT_EQ(main["sumcheck_key"], eng::Value("258"));
    EXPECT_EQ(main["moripower_key"], eng::Value("250"));
    EXPECT_EQ(main["ashu_key"].asValueVector().size(), 50u);
    EXPECT_EQ(main["ashu_key"].asValueVector()[30], eng::Value("1"));
    EXPECT_EQ(Read(MainPath()), Read(BackupPath()));

    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetMoriPow(), 250);
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 4);
    EXPECT_EQ(CSaveData::GetLagnguage(), 1);
    EXPECT_TRUE(CSaveData::GetUnLockedAshus(30));
    EXPECT_FALSE(CSaveData::GetUnLockedAshus(29));
}

TEST_F(SaveDataFiles, EditedMainFileLoadsTheBackup) {
    SetExampleProgress();
    CSaveData::SaveSaveData();
    // Only the forest power is raised, so the file now adds up to 258 - 250 + 9000 = 9008 while
    // the stored sum still says 258. The backup was not touched and supplies 250.
    std::string edited = std::regex_replace(Read(MainPath()), std::regex("<string>250</string>"),
                                            "<string>9000</string>");
    ASSERT_NE(edited, Read(MainPath()));
    Write(MainPath(), edited);
    eng::LogCapture log;
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetMoriPow(), 250);
    EXPECT_TRUE(log.contains("LoadData_frmSum = 9008"));
    EXPECT_TRUE(log.contains("savedata.plist: checksum 258 does not match"));
}

// Stages 4 becomes 40 in both files, so each adds up to 294 against a stored 258 and neither can
// be used. The species flags must be cleared while their vector keeps its 50 entries.
TEST_F(SaveDataFiles, BothFilesRejectedResetsEverythingToDefaults) {
    SetExampleProgress();
    CSaveData::SaveSaveData();
    for (const std::string& path : {MainPath(), BackupPath()}) {
        Write(path, std::regex_replace(Read(path), std::regex("<string>4</string>"), "<string>40</string>"));
    }
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetMoriPow(), 0);
    // The getter turns 0 into 1 by itself, so the field is read directly to prove the reset.
    EXPECT_EQ(CSaveData::miUnlockedStages, 1);
    EXPECT_EQ(CSaveData::GetUnLockedChanpaignStages(), 1);
    EXPECT_FALSE(CSaveData::GetUnLockedAshus(0));
    EXPECT_FALSE(CSaveData::GetUnLockedAshus(30));
    EXPECT_EQ(CSaveData::miUnlockedAshu.size(), 50u);
}

// An empty dictionary parses and has no checksum, and a missing checksum alone does not reject a
// file. Without a separate rule it would load as defaults, and the next save would overwrite the
// good backup with them.
TEST_F(SaveDataFiles, AnEmptyDictionaryIsDamagedAndTheRepairSaveKeepsTheBackupsProgress) {
    SetExampleProgress();
    ASSERT_TRUE(CSaveData::SaveSaveData());
    Write(MainPath(), eng::PropertyList::writeToString(eng::Value(eng::ValueMap{})));
    eng::LogCapture log;
    CSaveData::LoadSaveData();
    EXPECT_TRUE(log.contains("savedata.plist: holds none of the save keys; rejected"));
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 4);
    CSaveData::SaveSaveData();
    EXPECT_EQ(eng::PropertyList::readMapFromFile(BackupPath())["moripower_key"], eng::Value("250"));
}

// 254 + 0 + 1 + 1 + 2 still makes 258, so the sum has nothing to object to and only the digest
// shows the edit. The load then takes 250 and 4 from the backup.
TEST_F(SaveDataFiles, AnEditThatKeepsThePlainSumIsCaughtByTheDigest) {
    SetExampleProgress();
    CSaveData::SaveSaveData();
    // Forest power 250 -> 254 and stages 4 -> 0: the plain sum stays 258.
    std::string edited =
        std::regex_replace(Read(MainPath()), std::regex("<string>250</string>"), "<string>254</string>");
    edited = std::regex_replace(edited, std::regex("<key>stage_key</key>(\\s*)<string>4</string>"),
                                "<key>stage_key</key>$1<string>0</string>");
    ASSERT_NE(edited.find("<string>0</string>"), std::string::npos);
    Write(MainPath(), edited);
    eng::LogCapture log;
    CSaveData::LoadSaveData();
    EXPECT_TRUE(log.contains("savedata.plist: digest"));
    EXPECT_EQ(CSaveData::GetMoriPow(), 250);
    EXPECT_EQ(CSaveData::miUnlockedStages, 4);
}

// A folder standing where a file's temporary copy goes makes that file's write fail.
void BlockWrites(const std::string& path) {
    // The file at path itself is not touched and stays readable, and removing the folder lets
    // writes through again.
    std::filesystem::create_directory(path + ".tmp");
}

// Saves are numbered. The first puts number 1 in both files, and the second reaches only the
// backup as number 2. The load compares the numbers: the main file is intact with 250, but the
// backup's 300 is newer and wins. The third save writes number 3 to both, so the half-failed save
// used up its number.
TEST_F(SaveDataFiles, ASaveTheMainFileMissedLivesOnInTheBackupAndIsTheOneLoaded) {
    SetExampleProgress();
    ASSERT_TRUE(CSaveData::SaveSaveData());
    const std::string older = Read(MainPath());
    BlockWrites(MainPath());
    CSaveData::SetMoriPow(300);
    eng::LogCapture log;
    EXPECT_TRUE(CSaveData::SaveSaveData()) << "the backup holds the save";
    EXPECT_EQ(CSaveData::TakeFailedSave(), "savedata.plist");
    EXPECT_EQ(CSaveData::TakeFailedSave(), "") << "a failure is reported once";
    EXPECT_EQ(Read(MainPath()), older);
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetMoriPow(), 300);
    EXPECT_TRUE(log.contains("savedataSub.plist: save 2 is newer than savedata.plist's save 1"));
    // Once the main file can be written again, both files hold the next save and the main file wins.
    std::filesystem::remove(MainPath() + ".tmp");
    CSaveData::SetMoriPow(301);
    EXPECT_TRUE(CSaveData::SaveSaveData());
    EXPECT_EQ(Read(MainPath()), Read(BackupPath()));
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetMoriPow(), 301);
    EXPECT_EQ(CSaveData::miSaveGeneration, 3);
}

// With both writes blocked the save returns false and TakeFailedSave joins both names. The load
// then goes back to the first save, so the 999 held in memory is replaced by 250.
TEST_F(SaveDataFiles, ASaveNeitherFileTookFailsAndLeavesBothAsTheyWere) {
    SetExampleProgress();
    ASSERT_TRUE(CSaveData::SaveSaveData());
    BlockWrites(MainPath());
    BlockWrites(BackupPath());
    CSaveData::SetMoriPow(999);
    eng::LogCapture log;
    EXPECT_FALSE(CSaveData::SaveSaveData());
    EXPECT_EQ(CSaveData::TakeFailedSave(), "savedata.plist, savedataSub.plist");
    EXPECT_TRUE(log.contains("progress not saved"));
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetMoriPow(), 250);
}

// There is no save file and nothing is saved inside the loop, so each load takes the defaults as a
// new player's would. French gives 2 with or without a codeset, Japanese gives 0, and the others
// listed give 1.
TEST_F(SaveDataFiles, DefaultLanguageFollowsTheDevice) {
    // Columns: the device's locale, the language a new player gets.
    const struct {
        const char* locale;
        int language;
    } cases[] = {{"ja_JP.UTF-8", 0}, {"fr_FR.UTF-8", 2}, {"fr_CA", 2},
                 {"en_GB.UTF-8", 1}, {"de_DE", 1},       {"C", 1}};
    for (const auto& c : cases) {
        setenv("LC_ALL", c.locale, 1);
        CSaveData::LoadSaveData();
        EXPECT_EQ(CSaveData::GetLagnguage(), c.language) << c.locale;
    }
}

// The run's language lies over the saved one and survives a load; -1 takes it away. The save made
// while 2 is showing must write 0, which only becomes visible once the override is removed and the
// file is loaded again.
TEST_F(SaveDataFiles, ALanguageForTheRunIsShownButTheSaveKeepsThePlayersOwn) {
    CSaveData::SetLanguage(0);
    CSaveData::SaveSaveData();
    CSaveData::SetSessionLanguage(2);
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetLagnguage(), 2);
    CSaveData::SaveSaveData();
    CSaveData::SetSessionLanguage(-1);
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetLagnguage(), 0) << "the run's language was written into the save";

    // A choice the player makes in the game ends the run's language and is the one saved.
    CSaveData::SetSessionLanguage(2);
    CSaveData::SetLanguage(1);
    EXPECT_EQ(CSaveData::GetLagnguage(), 1);
    CSaveData::SaveSaveData();
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetLagnguage(), 1);
}

TEST_F(SaveDataFiles, FirstRunWritesNothing) {
    CSaveData::LoadSaveData();
    EXPECT_FALSE(std::filesystem::exists(MainPath()));
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));
    // Asked last, because this getter saves when it finds 0 stages and could create the very files
    // the test says are absent.
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 1);
}

TEST_F(SaveDataFiles, DamagedMainFileFallsBackInsteadOfWipingProgress) {
    SetExampleProgress();
    CSaveData::SaveSaveData();
    // The first 200 characters lack the closing tags, so the text fails to parse before any
    // checksum can be compared.
    Write(MainPath(), Read(MainPath()).substr(0, 200)); // cut off mid-write by a crash elsewhere
    eng::LogCapture log;
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetMoriPow(), 250);
    EXPECT_TRUE(log.contains("savedata.plist: not a save dictionary; rejected"));
}

TEST_F(SaveDataFiles, RejectedMainLeavesNoFlagsBehindForAShortBackup) {
    // The main file has row 30 discovered but a wrong checksum; the backup lists only 10 flags, so
    // row 30 stays undiscovered only if the rejected main file's flags were reset before the backup.
    eng::ValueVector flags(50, eng::Value("0"));
    // The set flag makes the main file add up to 1 + 1 + 0 + 1 + 1 = 4 against a stored 1. The
    // backup has no flag set and adds up to 3, the sum it stores, so it is accepted.
    flags[30] = eng::Value("1");
    eng::ValueMap main{{"sumcheck_key", eng::Value("1")},  {"ashu_key", eng::Value(flags)},
                       {"language_key", eng::Value("1")}, {"moripower_key", eng::Value("0")},
                       {"chanpaign_key", eng::Value("1")}, {"stage_key", eng::Value("1")}};
    ASSERT_TRUE(eng::PropertyList::writeToFile(main, MainPath()));
    eng::ValueMap backup = main;
    backup["ashu_key"] = eng::Value(eng::ValueVector(10, eng::Value("0")));
    backup["sumcheck_key"] = eng::Value("3");
    ASSERT_TRUE(eng::PropertyList::writeToFile(backup, BackupPath()));
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::miUnlockedStages, 1);
    EXPECT_FALSE(CSaveData::GetUnLockedAshus(30));
}

// Columns: what the main file holds instead of the game's own value, whether the load accepts it,
// and the log text that names the fault. There is no backup, so a rejection means defaults.
struct BadSave {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* mpName;
    std::string mText;
    bool mbAccepted;
    const char* mpLog;
};

// The parameter is an index into BadSaves(), which builds its list anew at each call, so the rows
// must come out in the same order every time.
class SaveDataBadInput : public SaveDataFixture, public ::testing::WithParamInterface<int> {};

std::vector<BadSave> BadSaves() {
    // Flags 0 and 30 stay set so that the short list still adds up to the stored 258 and is judged
    // by its length alone.
    eng::ValueVector fortynine(49, eng::Value("0"));
    fortynine[0] = eng::Value("1");
    fortynine[30] = eng::Value("1");
    eng::ValueVector fiftyone(51, eng::Value("0"));
    fiftyone[0] = eng::Value("1");
    fiftyone[30] = eng::Value("1");
    // This extra flag would raise the sum to 259 if it were counted; the file is accepted because
    // entries past the first 50 are left out.
    fiftyone[50] = eng::Value("1");
    return {
        {"array_instead_of_number", SaveText("moripower_key", eng::Value(eng::ValueVector{eng::Value("250")})),
         false, "moripower_key holds"},
        {"integer_element", SaveText("moripower_key", eng::Value(250)), true, "holds an integer element"},
        {"not_a_number", SaveText("stage_key", eng::Value("four")), false, "\"four\" is not a whole number"},
        {"beyond_int", SaveText("moripower_key", eng::Value("99999999999")), false, "beyond the int range"},
        {"missing_key", SaveText("chanpaign_key", eng::Value(), true), false, "chanpaign_key is missing"},
        {"ashu_not_array", SaveText("ashu_key", eng::Value("1")), false, "instead of an array"},
        {"49_flags", SaveText("ashu_key", eng::Value(fortynine)), true, "holds 49 species flags instead of 50"},
        {"51_flags", SaveText("ashu_key", eng::Value(fiftyone)), true, "holds 51 species flags instead of 50"},
        {"no_checksum", SaveText("sumcheck_key", eng::Value(), true), true, "SumObj=NULL____Return true"},
        {"not_xml", "garbage", false, "not a save dictionary"},
        {"array_root", eng::PropertyList::writeToString(eng::Value(eng::ValueVector{})), false,
         "not a save dictionary"},
    };
}

TEST_P(SaveDataBadInput, FallsBackAndNamesTheFault) {
    BadSave bad = BadSaves()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(bad.mpName);
    Write(MainPath(), bad.mText);
    eng::LogCapture log;
    CSaveData::LoadSaveData();
    EXPECT_TRUE(log.contains(bad.mpLog));
    if (bad.mbAccepted) {
        EXPECT_EQ(CSaveData::GetMoriPow(), 250);
        EXPECT_EQ(CSaveData::miUnlockedStages, 4);
        EXPECT_TRUE(CSaveData::GetUnLockedAshus(30));
    } else {
        // A rejected file must leave no partial load: the keys that were fine in it are dropped
        // along with the faulty one.
        EXPECT_EQ(CSaveData::GetMoriPow(), 0);
        EXPECT_EQ(CSaveData::miUnlockedStages, 1);
        EXPECT_FALSE(CSaveData::GetUnLockedAshus(30));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveDataBadInput, ::testing::Range(0, static_cast<int>(BadSaves().size())),
                         [](const auto& info) { return std::string(BadSaves()[info.param].mpName); });

TEST_F(SaveDataFiles, AcceptedOutOfRangeValuesAreRepaired) {
    // Without a checksum a file is taken whatever it holds; language and forest power still have to
    // be usable (the text table is indexed by the language, forest power is added to).
    eng::ValueMap dict{{"language_key", eng::Value("7")}, {"moripower_key", eng::Value("2147483647")},
                       {"chanpaign_key", eng::Value("1")}, {"stage_key", eng::Value("3")}};
    ASSERT_TRUE(eng::PropertyList::writeToFile(dict, MainPath()));
    CSaveData::LoadSaveData();
    EXPECT_EQ(CSaveData::GetLagnguage(), 1);
    EXPECT_EQ(CSaveData::GetMoriPow(), CSaveData::kMaxMoriPow);
    EXPECT_EQ(CSaveData::miUnlockedStages, 3);
    // At the cap one more point changes nothing; had 2147483647 been kept, this addition would
    // overflow an int.
    CSaveData::AddMoriPower(1);
    EXPECT_EQ(CSaveData::GetMoriPow(), CSaveData::kMaxMoriPow);
}

TEST_F(SaveDataRules, ForestPowerClamps) {
    // Columns: start value, operation (true = SetMoriPow, false = AddMoriPower), argument, result.
    struct Case {
        int start;
        bool set;
        int arg;
        int expected;
    };
    // Setting clamps to 0 through 9999999. Adding ignores a negative amount, so 100 stays 100, and
    // stops at the top: 9999998 + 5 gives 9999999. The plain sum 5 + INT_MAX does not fit an int,
    // so the limit has to be applied before adding.
    const Case cases[] = {
        {100, true, -1, 0},          {100, true, 9999999, 9999999}, {100, true, 10000000, 9999999},
        {100, true, 42, 42},         {100, false, -5, 100},         {9999998, false, 5, 9999999},
        {5, false, INT_MAX, 9999999}, {10, false, 0, 10},           {10, false, 7, 17},
    };
    for (const Case& c : cases) {
        CSaveData::miMoriPow = c.start;
        if (c.set) {
            CSaveData::SetMoriPow(c.arg);
        } else {
            CSaveData::AddMoriPower(c.arg);
        }
        EXPECT_EQ(CSaveData::GetMoriPow(), c.expected) << c.start << (c.set ? " set " : " add ") << c.arg;
    }
}

TEST_F(SaveDataRules, UnlocksNeverGoDown) {
    CSaveData::SetUnLockedStages(7);
    CSaveData::SetUnLockedStages(3);
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 7);
    CSaveData::SetUnLockedStages(8);
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 8);
    CSaveData::SetUnLockedChanpaignStages(54);
    CSaveData::SetUnLockedChanpaignStages(53);
    EXPECT_EQ(CSaveData::GetUnLockedChanpaignStages(), 54);
}

TEST_F(SaveDataRules, ZeroStagesIsRepairedAndSaved) {
    // The setter would ignore a value this low, so the field is set directly. The getter then
    // repairs it to 1 and writes the save as a side effect.
    CSaveData::miUnlockedStages = 0;
    EXPECT_EQ(CSaveData::GetUnLockedStages(), 1);
    EXPECT_EQ(eng::PropertyList::readMapFromFile(MainPath())["stage_key"], eng::Value("1"));
}

TEST_F(SaveDataRules, SpeciesFlagsOutsideTheTableAreIgnored) {
    CSaveData::SetUnLockedAshus(-1);
    CSaveData::SetUnLockedAshus(50);
    CSaveData::SetUnLockedAshus(49);
    EXPECT_FALSE(CSaveData::GetUnLockedAshus(-1));
    EXPECT_FALSE(CSaveData::GetUnLockedAshus(50));
    EXPECT_TRUE(CSaveData::GetUnLockedAshus(49));
    // The total is 4: language, campaign and stages at 1 each, no forest power, and one for flag
    // 49. The ignored indices add nothing.
    EXPECT_EQ(CSaveData::CurrentChecksum(), 1 + 0 + 1 + 1 + 1);
}

TEST_F(SaveDataRules, BackgroundSavesOnlyDuringAMission) {
    CSaveData::SetMoriPow(77);
    {
        // The inner braces end this capture before the next one starts. Comparing the whole log
        // shows that no save line came between start and end.
        eng::LogCapture log;
        CSaveData::SetNowScene(AllScenes_None);
        CSaveData::SaveBackGround();
        EXPECT_FALSE(std::filesystem::exists(MainPath()));
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"SaveBackGround Start", "SaveBackGround End"}));
    }
    eng::LogCapture log;
    CSaveData::SetNowScene(9);
    CSaveData::SaveBackGround();
    EXPECT_TRUE(log.contains("SaveBackGround_SaveData"));
    EXPECT_EQ(eng::PropertyList::readMapFromFile(BackupPath())["moripower_key"], eng::Value("77"));
}

} // namespace
} // namespace Verdania::testing
