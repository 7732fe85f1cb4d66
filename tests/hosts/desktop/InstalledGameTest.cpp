// The game as `cmake --install` lays it out: the program, its data, the desktop entry, the icon and the
// AppStream description in the usual places, and a game that runs from there on its own data.
#include "tests/hosts/desktop/GameRun.h"
#include "tools/assetgen/Manifest.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// std::system returns a wait status, not the exit code, so the code has to be unpacked. A command
// that did not exit normally, such as one killed by a signal, gives -1, which no exit code can
// equal.
int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class InstalledGame : public ::testing::Test {
protected:
    // One installation serves the whole suite, so a test that changes the installed files must put
    // them back.
    static void SetUpTestSuite() {
        s_prefix = new engtest::TempFolder();
        // The output goes to a file inside the prefix folder, from which SetUp quotes it if the
        // installation failed. The quotes keep paths with spaces in one piece.
        s_installed =
            run(std::string("'") + VERDANIA_CMAKE_COMMAND + "' --install '" VERDANIA_BINARY_DIR +
                "' --prefix '" + s_prefix->path() + "usr' > '" + s_prefix->path() + "install.txt' 2>&1");
    }
    static void TearDownTestSuite() {
        delete s_prefix;
        s_prefix = nullptr;
    }
    // A failed assertion here skips the test's body, so no test looks at a half-finished
    // installation.
    void SetUp() override { ASSERT_EQ(s_installed, 0) << s_prefix->read("install.txt"); }

    static std::string usr(const std::string& relative) { return s_prefix->path() + "usr/" + relative; }

    static inline engtest::TempFolder* s_prefix = nullptr;
    static inline int s_installed = -1;
};

TEST_F(InstalledGame, EveryPieceIsWhereTheDesktopLooksForIt) {
    for (const char* file :
         {"bin/verdania", "share/verdania/data/char_para.dat", "share/verdania/stage/stage1.dat",
          "share/verdania/imageHD/image/UnitsPacking/01.plist",
          "share/verdania/imageSD/image/UnitsPacking/verdania_chara01.plist", "share/verdania/sound",
          "share/verdania/music", "share/applications/org.verdania.Verdania.desktop",
          "share/metainfo/org.verdania.Verdania.metainfo.xml"}) {
        EXPECT_TRUE(fs::exists(usr(file))) << file;
    }
    for (const int size : assetgen::kIconSizes) {
        const std::string side = std::to_string(size);
        const std::string icon =
            usr("share/icons/hicolor/" + side + "x" + side + "/apps/" + assetgen::kIconFileName);
        SDL_Surface* picture = IMG_Load(icon.c_str());
        // Has to be an assertion: the lines below read through the pointer. Loading the picture
        // checks its real size against the folder that names it.
        ASSERT_NE(picture, nullptr) << icon;
        EXPECT_EQ(picture->w, size);
        EXPECT_EQ(picture->h, size);
        SDL_FreeSurface(picture);
    }
    // The validator must be installed: without it the shell returns 127 and the check fails.
    EXPECT_EQ(run("desktop-file-validate '" + usr("share/applications/org.verdania.Verdania.desktop") + "'"),
              0);
    EXPECT_EQ(run("appstreamcli validate --no-net '" +
                  usr("share/metainfo/org.verdania.Verdania.metainfo.xml") + "' > /dev/null"),
              0);
}

TEST_F(InstalledGame, RunsOnItsOwnDataAndNeverOnTheBuildTree) {
    engtest::TempFolder folder;
    const std::string game = usr("bin/verdania");
    ASSERT_EQ(hosttest::runGameBinary(folder, game, "--stage 1 --screenshot shot.png --frames 40"), 0)
        << folder.read("log.txt");
    const std::string log = folder.read("state/verdania.log");
    // Finding the stage file's name shows that the log was written and the stage reached; without
    // that, the two searches below would also pass on an empty log.
    EXPECT_NE(log.find("stage/stage1.dat"), std::string::npos) << log;
    EXPECT_EQ(log.find("not found"), std::string::npos) << log;
    EXPECT_EQ(log.find("missing"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(folder.path() + "shot.png"));

    // A file taken away from the installed data stays missing although this build still has it.
    fs::copy_file(usr("share/verdania/stage/stage1.dat"), folder.path() + "stage1.dat");
    fs::remove(usr("share/verdania/stage/stage1.dat"));
    const int status = hosttest::runGameBinary(folder, game, "--stage 1 --screenshot shot.png --frames 40");
    // The file goes back before anything is checked, so the shared installation is whole again
    // whatever the run returned.
    fs::copy_file(folder.path() + "stage1.dat", usr("share/verdania/stage/stage1.dat"));
    // A missing stage file does not make the run fail, so only the log tells that the game did not
    // find it elsewhere.
    EXPECT_EQ(status, 0);
    EXPECT_NE(folder.read("log.txt").find("stage/stage1.dat: stage file missing"), std::string::npos)
        << folder.read("log.txt");
}

} // namespace
