// A temporary writable folder for save-file tests, with the save statics reset around each test.
#pragma once

#include "engine/platform/FileUtils.h"
#include "game/data/CSaveData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Verdania::testing {

// Points the save code at a fresh folder under /tmp through VERDANIA_WRITABLE_PATH, then loads the
// save data before the test body runs. MainPath and BackupPath name the two save files in that
// folder, and Read and Write let a test inspect or plant their text without going through
// CSaveData. TearDown undoes the environment first and deletes the folder last.
class SaveDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/verdania_save_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mFolder = pattern;
        setenv("VERDANIA_WRITABLE_PATH", mFolder.c_str(), 1);
        // An English device unless a test says otherwise.
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        // Dropped only after the variable is set, so an instance made for an earlier folder cannot
        // serve the load below.
        eng::FileUtils::destroyInstance();
        CSaveData::LoadSaveData();
        CSaveData::SetNowScene(AllScenes_None);
    }
    void TearDown() override {
        unsetenv("VERDANIA_WRITABLE_PATH");
        unsetenv("LC_ALL");
        CSaveData::SetSessionLanguage(-1);
        eng::FileUtils::destroyInstance();
        std::filesystem::remove_all(mFolder);
    }

    std::string MainPath() const { return mFolder + "/" + CSaveData::kMainFileName; }
    std::string BackupPath() const { return mFolder + "/" + CSaveData::kBackupFileName; }

    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path) << text;
    }

    std::string mFolder;
};

} // namespace Verdania::testing
