// The built game run as a person without a display would: offscreen for a few seconds, writing a
// screenshot of its window.
#include "tests/hosts/desktop/GameRun.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using hosttest::runGame;

TEST(OffscreenScreenshot, AFewSecondsOfTheGameGiveAWindowSizedPictureThatIsNotBlank) {
    engtest::TempFolder folder;
    // Into the start-up logos (the second one is on screen at frame 200).
    ASSERT_EQ(runGame(folder, "--screenshot shot.png --frames 200"), 0) << folder.read("log.txt");
    SDL_Surface* shot = IMG_Load((folder.path() + "shot.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 800);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(rgba, nullptr);
    std::set<uint32_t> colours;
    for (int y = 0; y < rgba->h; y += 4) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; x += 4) {
            colours.insert(row[x] & 0xFFFFFFu);
        }
    }
    // A blank frame is one colour; the game's pictures bring many.
    EXPECT_GT(colours.size(), 16u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

TEST(OffscreenScreenshot, TheFrameSizeFollowsTheSizeFlagAndBadFlagsAreRefused) {
    engtest::TempFolder folder;
    ASSERT_EQ(runGame(folder, "--size 800x600 --screenshot small.png --frames 3"), 0) << folder.read("log.txt");
    SDL_Surface* shot = IMG_Load((folder.path() + "small.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 800);
    EXPECT_EQ(shot->h, 600);
    SDL_FreeSurface(shot);
    EXPECT_EQ(runGame(folder, "--frames none"), 2);
    EXPECT_NE(folder.read("log.txt").find("bad value 'none' for --frames"), std::string::npos);
    EXPECT_EQ(runGame(folder, "--screenshot '" + folder.path() + "no/such/folder/shot.png' --frames 2"), 1)
        << "a screenshot that could not be written is a failure";
    EXPECT_EQ(runGame(folder, "--world 9876 --screenshot w.png --frames 2"), 1) << "a stage without files";
    EXPECT_NE(folder.read("log.txt").find("stage 9876 has neither"), std::string::npos)
        << folder.read("log.txt");
}

TEST(OffscreenScreenshot, AScreenshotCutShortByAFullDiskFailsAndLeavesTheEarlierPicture) {
    engtest::TempFolder folder;
    ASSERT_EQ(runGame(folder, "--screenshot shot.png --frames 3"), 0) << folder.read("log.txt");
    const std::string earlier = folder.read("shot.png");
    // Files may grow to 16 KB, less than the picture of frame 200 (about 50 KB): the disk is full
    // part-way through it. Ignoring the limit's signal turns it into the failed write a full disk gives.
    const std::string fullDisk = "sh -c 'trap \"\" XFSZ; ulimit -f 16; exec \"$0\" \"$@\"'";
    EXPECT_EQ(runGame(folder, "--screenshot shot.png --frames 200", fullDisk), 1) << folder.read("log.txt");
    EXPECT_NE(folder.read("log.txt").find("the screenshot shot.png was not written"), std::string::npos)
        << folder.read("log.txt");
    EXPECT_EQ(folder.read("shot.png"), earlier);
}

} // namespace
