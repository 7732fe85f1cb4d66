// Resource look-up through the search paths, whole-file reads, crash-safe writes and the writable folder.
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/resource.h>

using eng::FileUtils;

namespace {

// Gives each test its own temporary folder and a new FileUtils singleton. Search paths and
// resource root live in that singleton, so it is destroyed both before and after a test to keep
// one test's set-up from reaching the next.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so nothing is written to paths
        // built from an empty folder name.
        ASSERT_FALSE(m_folder.path().empty());
        FileUtils::destroyInstance();
        m_files = FileUtils::getInstance();
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    engtest::TempFolder m_folder;
    FileUtils* m_files = nullptr;
};

// Sets or clears an environment variable for one scope and restores the old value afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The value is copied into a string because the pointer from getenv may become invalid
        // once the variable is changed.
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        // A null value unsets the variable, while an empty string sets it to empty; the folder
        // test below relies on the difference.
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the destructor uses it
    // again.
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST_F(FileUtilsTest, SearchPathsResolutionsAndRootAreTriedInOrder) {
    const std::string root = m_folder.path() + "assets";
    m_folder.write("assets/imageHD/image/bg.png", "hd");
    m_folder.write("assets/image/bg.png", "plain");
    m_folder.write("assets/imageHD/image/only_hd.png", "hd");
    m_folder.write("assets/data/char_para.dat", "rows");
    m_folder.write("assets/extra/hi/image/bg.png", "extra-hi");
    m_folder.write("assets/extra/sound/se.wav", "extra");
    m_files->setDefaultResourceRootPath(root);
    // Only "imageHD" is listed, yet the root is still tried after it: char_para.dat exists only
    // under the root's data folder and is found there.
    m_files->setSearchPaths({"imageHD"});

    // The game's own set-up: pictures from imageHD, data files from the root behind it.
    EXPECT_EQ(m_files->fullPathForFilename("image/bg.png"), root + "/imageHD/image/bg.png");
    EXPECT_EQ(m_files->fullPathForFilename("data/char_para.dat"), root + "/data/char_para.dat");

    // A resolution folder is tried inside each search path before the bare name there.
    m_files->setSearchPaths({"extra"});
    m_files->setSearchResolutionsOrder({"hi"});
    // The folder comes back with a slash added and is followed by an entry for the bare name. That
    // second entry is what lets se.wav, which has no copy under "hi", be found below.
    EXPECT_EQ(m_files->getSearchResolutionsOrder(), (std::vector<std::string>{"hi/", ""}));
    EXPECT_EQ(m_files->fullPathForFilename("image/bg.png"), root + "/extra/hi/image/bg.png");
    EXPECT_EQ(m_files->fullPathForFilename("sound/se.wav"), root + "/extra/sound/se.wav");

    // An earlier search path wins; an absolute one is used as it is.
    m_files->setSearchResolutionsOrder({});
    m_files->setSearchPaths({"imageHD"});
    m_files->addSearchPath(root + "/extra", true);
    // only_hd.png exists only under imageHD and se.wav only under extra, so both listed folders
    // must be reachable, the relative one through the root.
    EXPECT_EQ(m_files->fullPathForFilename("image/only_hd.png"), root + "/imageHD/image/only_hd.png");
    EXPECT_EQ(m_files->fullPathForFilename("sound/se.wav"), root + "/extra/sound/se.wav");

    const std::string absolute = root + "/image/bg.png";
    // An absolute file name bypasses the search: it comes back unchanged even though imageHD holds
    // a picture with the same relative name.
    EXPECT_EQ(m_files->fullPathForFilename(absolute), absolute);
}

TEST_F(FileUtilsTest, MissingFilesGiveEmptyResultsAndOneLogLineEach) {
    m_files->setDefaultResourceRootPath(m_folder.path());
    eng::LogCapture capture;
    EXPECT_FALSE(m_files->isFileExist("image/none.png"));
    // The folder exists, but only a regular file may count as a hit.
    EXPECT_FALSE(m_files->isFileExist(m_folder.path()));
    EXPECT_TRUE(capture.lines().empty()) << "a probe must stay quiet";

    EXPECT_EQ(m_files->fullPathForFilename("image/none.png"), "");
    EXPECT_EQ(m_files->getStringFromFile("data/none.dat"), "");
    EXPECT_TRUE(m_files->getDataFromFile(m_folder.path() + "none.bin").empty());
    EXPECT_EQ(m_files->fullPathForFilename(""), "");
    // The capture has run since before the two probes, so four lines means one for each of the
    // four failed calls and none for the probes. The indexes below follow the order of those
    // calls.
    ASSERT_EQ(capture.lines().size(), 4u);
    EXPECT_NE(capture.lines()[0].find("image/none.png"), std::string::npos);
    EXPECT_NE(capture.lines()[1].find("data/none.dat"), std::string::npos);
    EXPECT_NE(capture.lines()[2].find("none.bin"), std::string::npos);
    EXPECT_NE(capture.lines()[0].find("not found"), std::string::npos);
}

TEST_F(FileUtilsTest, ReadsWholeFilesIncludingBinaryBytes) {
    // The explicit length of 12 is needed because the literal has a zero byte after "PNG"; without
    // it the string would end at three characters. The line-end bytes would reveal a read that
    // translates text.
    const std::string bytes("PNG\0\x01\xff\n\r\nend", 12);
    m_folder.write("image/raw.bin", bytes);
    m_folder.write("empty.txt", "");
    m_files->setDefaultResourceRootPath(m_folder.path());

    EXPECT_EQ(m_files->getStringFromFile("image/raw.bin"), bytes);
    std::vector<uint8_t> data = m_files->getDataFromFile("image/raw.bin");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);

    eng::LogCapture capture;
    // Starts non-empty so that the read has to clear it. The true result tells an empty file from
    // a missing one, which getStringFromFile cannot do as it returns an empty string for both.
    std::string text = "stale";
    EXPECT_TRUE(m_files->getContents("empty.txt", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(capture.lines().empty()) << "an empty file is not an error";
}

TEST_F(FileUtilsTest, WritesReplaceTheWholeFileAndLeaveNoTemporary) {
    const std::string path = m_folder.path() + "savedata.plist";
    ASSERT_TRUE(m_files->writeStringToFile("a long first version of the save", path));
    // The second text is shorter than the first, so any tail left from the old contents would show
    // in the read below.
    ASSERT_TRUE(m_files->writeStringToFile("short", path));
    EXPECT_EQ(m_folder.read("savedata.plist"), "short");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A write that cannot complete leaves the previous save untouched.
    std::filesystem::create_directory(path + ".tmp");
    eng::LogCapture capture;
    // The folder now occupying the temporary name keeps the new text from being written there, so
    // the write must fail before the real file is replaced.
    EXPECT_FALSE(m_files->writeStringToFile("broken", path));
    EXPECT_EQ(m_folder.read("savedata.plist"), "short");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("savedata.plist"), std::string::npos);

    // Missing parent folders are not created by a write. The capture still holds the earlier line,
    // so the count of 2 below means one line per failure.
    EXPECT_FALSE(m_files->writeStringToFile("x", m_folder.path() + "no/such/folder/file"));
    EXPECT_EQ(capture.lines().size(), 2u);
}

// While alive, files can grow to `bytes` at most and a write past that fails (EFBIG) instead of
// raising SIGXFSZ: the same failed write a full disk gives (ENOSPC).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // The signal is ignored before the limit drops, because the default action of SIGXFSZ
        // would end the whole test process on the first oversized write.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old limits keeps the hard limit as it was, so the destructor can raise
        // the soft limit again without special rights.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse, lifting the limit before the old signal handler returns.
    // The limit covers every file the process writes, so the object should live only around the
    // write under test.
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(FileUtilsTest, AWriteCutShortByAFullDiskFailsAndKeepsTheOldFile) {
    const std::string path = m_folder.path() + "savedata.plist";
    ASSERT_TRUE(m_files->writeStringToFile("the good save", path));
    eng::LogCapture capture;
    {
        // 64 * 1024 is 65536 bytes against a limit of 4096, so the write starts and then fails
        // part-way. The block ends the limit before the checks that follow.
        ScopedFileSizeLimit full(4096);
        EXPECT_FALSE(m_files->writeStringToFile(std::string(64 * 1024, 'x'), path));
    }
    EXPECT_EQ(m_folder.read("savedata.plist"), "the good save");
    // The partly written temporary must be cleaned up as well, not just kept away from the real
    // file.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("savedata.plist"), std::string::npos);
}

TEST_F(FileUtilsTest, RemoveAndRenameKeepLookUpsTruthful) {
    m_files->setDefaultResourceRootPath(m_folder.path());
    // This miss has to come before the file is created; otherwise the look-up after the write
    // could not reveal a remembered miss.
    EXPECT_FALSE(m_files->isFileExist("savedataSub.plist"));
    const std::string sub = m_folder.path() + "savedataSub.plist";
    ASSERT_TRUE(m_files->writeStringToFile("backup", sub));
    EXPECT_TRUE(m_files->isFileExist("savedataSub.plist")) << "a miss must not be remembered";

    const std::string main = m_folder.path() + "savedata.plist";
    ASSERT_TRUE(m_files->writeStringToFile("old main", main));
    // The target already exists, so the rename must replace it: "old main" gives way to "backup",
    // and the old name stops being found.
    ASSERT_TRUE(m_files->renameFile(sub, main));
    EXPECT_EQ(m_folder.read("savedata.plist"), "backup");
    EXPECT_FALSE(m_files->isFileExist("savedataSub.plist"));

    // This hit comes first so that a remembered result would exist when the file is removed.
    EXPECT_TRUE(m_files->isFileExist("savedata.plist"));
    ASSERT_TRUE(m_files->removeFile(main));
    EXPECT_FALSE(m_files->isFileExist("savedata.plist")) << "a removed file must not stay found";

    eng::LogCapture capture;
    // Both paths are gone by now, main through the removal and sub through the rename, so each
    // call fails and logs one line.
    EXPECT_FALSE(m_files->removeFile(main));
    EXPECT_FALSE(m_files->renameFile(sub, main));
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(FileUtilsTest, SaveAndStateFoldersFollowTheOverrideThenXdgThenHome) {
    const std::string base = m_folder.path();
    // Columns: the override variable, the XDG variable, the folder below home, how the folder is asked for.
    struct Kind {
        const char* overrideVariable;
        const char* xdgVariable;
        std::string homeFolder;
        // A pointer to member lets one loop run the same table against both getters.
        std::string (eng::FileUtils::*folder)() const;
    } kinds[] = {
        {"VERDANIA_WRITABLE_PATH", "XDG_DATA_HOME", ".local/share", &eng::FileUtils::getWritablePath},
        {"VERDANIA_STATE_PATH", "XDG_STATE_HOME", ".local/state", &eng::FileUtils::getStatePath},
    };
    for (const Kind& kind : kinds) {
        // Columns: override, XDG folder, HOME ("-" unset), expected folder.
        const std::string table[][4] = {
            {base + "tests", base + "xdg", base, base + "tests/"},
            {"-", base + "xdg", base, base + "xdg/Verdania/Verdania/"},
            {"-", "-", base + "home", base + "home/" + kind.homeFolder + "/Verdania/Verdania/"},
            {"", "relative/xdg", base + "home2/", base + "home2/" + kind.homeFolder + "/Verdania/Verdania/"},
        };
        // The returned pointer refers to the row's own string, which outlives the three guards
        // below; "-" becomes null and so unsets the variable.
        auto valueOf = [](const std::string& s) { return s == "-" ? nullptr : s.c_str(); };
        // The rows walk down the order of preference. An override is used as it stands with a
        // slash added, while the XDG folder and home get the two application folders appended. In
        // the last row an empty override and a relative XDG path both count as unset, and the
        // slash ending HOME is not doubled.
        for (const auto& row : table) {
            SCOPED_TRACE(row[3]);
            ScopedEnv override_(kind.overrideVariable, valueOf(row[0]));
            ScopedEnv xdg(kind.xdgVariable, valueOf(row[1]));
            ScopedEnv home("HOME", valueOf(row[2]));
            // The same instance serves all rows, so the getter has to follow the environment at
            // each call instead of keeping its first answer.
            EXPECT_EQ((m_files->*kind.folder)(), row[3]);
            EXPECT_TRUE(std::filesystem::is_directory(row[3])) << "the folder is created on demand";
        }
    }
}
