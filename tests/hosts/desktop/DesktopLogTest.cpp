// The built game's log: every line in the state folder's log file, only warnings on the terminal
// unless --verbose, and the last run's log kept beside the new one.
#include "tests/hosts/desktop/GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DesktopLog, TheFileKeepsEveryLineTheTerminalOnlyWarningsUnlessVerbose) {
    engtest::TempFolder folder;
    ASSERT_EQ(hosttest::runGame(folder, "--screenshot shot.png --frames 3"), 0) << folder.read("log.txt");
    EXPECT_FALSE(has(folder.read("log.txt"), "wrote shot.png"))
        << "a plain run keeps the commentary off the terminal";
    EXPECT_TRUE(has(folder.read("state/verdania.log"), "wrote shot.png after 3 frames"));

    // A failure is a warning: it reaches the terminal without --verbose, and the file too.
    ASSERT_EQ(hosttest::runGame(folder, "--screenshot no/such/folder/shot.png --frames 2"), 1);
    EXPECT_TRUE(has(folder.read("log.txt"), "no/such/folder/shot.png was not written"))
        << folder.read("log.txt");
    EXPECT_FALSE(has(folder.read("log.txt"), "verdania: log in"));
    EXPECT_TRUE(has(folder.read("state/verdania.log"), "was not written"));
    EXPECT_TRUE(has(folder.read("state/verdania.previous.log"), "wrote shot.png after 3 frames"))
        << "the last run's log is kept";

    ASSERT_EQ(hosttest::runGame(folder, "--verbose --screenshot again.png --frames 2"), 0);
    EXPECT_TRUE(has(folder.read("log.txt"), "verdania: log in " + folder.path() + "state/verdania.log"));
    EXPECT_TRUE(has(folder.read("log.txt"), "wrote again.png after 2 frames"));
}

} // namespace
