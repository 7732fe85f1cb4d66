// The built game's --stage: a locked stage opens straight away, before the start-up logos would end.
#include "tests/hosts/desktop/GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StartStage, ALockedStageOpensAtOnceAndANumberThatIsNoStageIsRefused) {
    engtest::TempFolder folder;
    // A fresh save offers stage 1 only; forty frames are the sheets' loading and the stage's first frames.
    ASSERT_EQ(hosttest::runGame(folder, "--stage 42 --screenshot shot.png --frames 40"), 0)
        << folder.read("log.txt");
    const std::string log = folder.read("state/verdania.log");
    EXPECT_NE(log.find("stage/stage42.dat"), std::string::npos) << "stage 42's world was read:\n" << log;

    EXPECT_EQ(hosttest::runGame(folder, "--stage 52"), 2);
    EXPECT_NE(folder.read("log.txt").find("bad value '52' for --stage"), std::string::npos);
}

} // namespace
