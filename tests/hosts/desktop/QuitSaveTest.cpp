// The built game ended in the middle of a mission keeps what the mission earned: closing the window and
// SIGTERM save as going to the background does.
#include "tests/hosts/desktop/GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuitSave, SigtermDuringAMissionSavesBeforeTheGameEnds) {
    engtest::TempFolder folder;
    // Stage 1 is open on a fresh save; once its world has been read the mission is the active screen.
    // The script waits for that, then ends the game the way a desktop session's logout does.
    folder.write("quit.sh", "\"$GAME\" --stage 1 --screenshot never.png --frames 100000000 &\n"
                            "game=$!\n"
                            "for i in $(seq 1 600); do\n"
                            "  grep -q 'stage_s1.dat' state/verdania.log 2>/dev/null && break\n"
                            "  sleep 0.1\n"
                            "done\n"
                            "sleep 1\n"
                            "kill -TERM $game\n"
                            "wait $game\n");
    hosttest::runGameBinary(folder, "/bin/sh", "quit.sh",
                            "GAME='" VERDANIA_BINARY_DIR "/hosts/desktop/verdania'");
    const std::string log = folder.read("state/verdania.log");
    ASSERT_NE(log.find("stage_s1.dat"), std::string::npos) << "the mission never began:\n"
                                                           << folder.read("log.txt");
    EXPECT_NE(log.find("SaveBackGround_SaveData"), std::string::npos) << log;
    EXPECT_NE(folder.read("saves/savedata.plist").find("moripower_key"), std::string::npos)
        << "the save is on disk";
}

} // namespace
