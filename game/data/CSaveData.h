// The player's progress (unlocked stages, forest power, language, discovered species) and the two
// property-list save files, "savedata.plist" and its backup "savedataSub.plist", in the writable folder.
#pragma once

#include "engine/base/Value.h"

#include <string>

namespace Verdania {

/// The screen id the screen flow reports; only the mission (9) makes a background save.
enum AllScenes : int {
    AllScenes_None = 0,
    AllScenes_Mission = 9,
};

class CSaveData {
public:
    static constexpr int kSpeciesCount = 50;
    static constexpr int kMaxMoriPow = 9999999;
    static constexpr const char* kMainFileName = "savedata.plist";
    static constexpr const char* kBackupFileName = "savedataSub.plist";

    /// Sets the defaults, then reads both files and keeps the newer good one (the main file on a
    /// tie); when both are missing or rejected every value is back at its default.
    static void LoadSaveData();
    /// Writes the main file, then the backup, with the same content and the next save number. Each
    /// file is replaced whole (written aside, then renamed over), so a failed or interrupted write
    /// leaves that file as it was. False when neither file could be written; any file not written
    /// is logged and kept for TakeFailedSave(). True without writing while saving is held.
    static bool SaveSaveData();
    /// Loads one save file; true when its checksum matches or it has none, and its digest matches
    /// where it has one. Missing: false and nothing touched. A dictionary holding none of the
    /// progress keys is rejected. Values read stay in place even when the check fails.
    static bool LoadDataFromPath(const std::string& path);
    /// The save files (comma-separated names) the last failed save could not write, once: the
    /// answer is "" until the next failure. What the screens show the player.
    static std::string TakeFailedSave();
    /// Saves only while a mission is the active screen (the app is going to the background).
    static void SaveBackGround();
    /// Records the active screen id.
    static void SetNowScene(AllScenes s) { NowScene = s; }
    /// Records the active screen id given as a plain number (9 = mission).
    static void SetNowScene(int s) { NowScene = static_cast<AllScenes>(s); }

    /// The UI language id (0 Japanese, 1 English, 2 French): the one chosen for this run, if any,
    /// else the saved one.
    static int GetLagnguage() { return miSessionLanguage >= 0 ? miSessionLanguage : miLanguageSetting; }
    /// Sets the saved UI language id (not written by itself); it also ends a choice made for the run.
    static void SetLanguage(int language) {
        miLanguageSetting = language;
        miSessionLanguage = -1;
    }
    /// A UI language for this run only (0-2; any other value ends it): shown from the next start-up
    /// of the texts on, never written to the save, which keeps the player's own choice.
    static void SetSessionLanguage(int language) {
        miSessionLanguage = language >= 0 && language <= 2 ? language : -1;
    }

    /// The forest power saved up, 0 ... 9 999 999.
    static int GetMoriPow() { return miMoriPow; }
    /// Stores v clamped into 0 ... 9 999 999.
    static void SetMoriPow(int v);
    /// Adds a non-negative amount, capped at 9 999 999; a negative amount adds nothing.
    static void AddMoriPower(int a);

    /// The highest normal stage unlocked; a value of 0 or less is repaired to 1 and saved.
    static int GetUnLockedStages();
    /// Raises the highest normal stage unlocked; never lowers it.
    static void SetUnLockedStages(int n);
    /// The highest campaign stage unlocked.
    static int GetUnLockedChanpaignStages() { return miUnlockedChanpaignStages; }
    /// Raises the highest campaign stage unlocked; never lowers it.
    static void SetUnLockedChanpaignStages(int n);

    /// True when the stage select lets the player choose `stage`: normal stages up to the highest
    /// unlocked, campaign stage 53 and free mode (57) always, campaign stages 54 and 55 once the one
    /// before is cleared. False for numbers that are no stage.
    static bool IsStageUnlocked(int stage);

    /// While held, SaveSaveData writes nothing (with one log line): a stage opened ahead of the
    /// unlocked ones must not store progress the player has not earned.
    static void HoldSaving(bool hold) { mbSavingHeld = hold; }
    static bool SavingHeld() { return mbSavingHeld; }

    /// True once species row `row` has been discovered; false outside 0-49.
    static bool GetUnLockedAshus(int row);
    /// Marks species row `row` as discovered; ignored outside 0-49.
    static void SetUnLockedAshus(int row);

    /// Full path of the main save file (or of the backup), "" when there is no writable folder.
    static std::string SaveFilePath(bool backup);
    /// The checksum the files store for the current values.
    static int CurrentChecksum();
    /// The language of the device: 0 when its locale is Japanese, 2 when it is French, otherwise 1.
    static int DeviceLanguage();

    static inline AllScenes NowScene = AllScenes_None;
    static inline bool mbSavingHeld = false;
    static inline int miMoriPow = 0;
    static inline int miLanguageSetting = 1;
    static inline int miSessionLanguage = -1;
    static inline int miUnlockedChanpaignStages = 1;
    static inline int miUnlockedStages = 1;
    /// How many saves came before the loaded one ("generation_key"); 0 for a file without it.
    static inline int miSaveGeneration = 0;
    static inline int miUnlockefAshu_int[kSpeciesCount] = {};
    /// The species flags in the form stored in the file: 50 strings "0" or "1".
    static inline eng::ValueVector miUnlockedAshu;

private:
    // Every loaded value, so both files can be read before one is chosen.
    struct Progress {
        int miMoriPow = 0;
        int miLanguageSetting = 1;
        int miUnlockedChanpaignStages = 1;
        int miUnlockedStages = 1;
        int miUnlockefAshu_int[kSpeciesCount] = {};
        eng::ValueVector miUnlockedAshu;
        int miSaveGeneration = 0;
        static Progress Current();
        void Restore() const;
    };
    static void SetDefaults();
    static void ReportFailedSave(const std::string& files);
    static inline std::string msFailedSaveFiles;
};

} // namespace Verdania
