// The desktop game's command line.
#include "hosts/desktop/HostOptions.h"

#include <gtest/gtest.h>

namespace {

using desktop::HostOptions;

// Parsing returns a plain value and reports trouble in its error text, so each test feeds in
// arguments and reads the fields back. --stage is absent from this long line because it cannot be
// combined with --world.
TEST(HostOptions, ReadsEveryFlag) {
    const HostOptions o = HostOptions::parse({"--screenshot", "out.png", "--frames", "30", "--world", "21", "--size",
                                              "800x600", "--fullscreen", "--verbose", "--record", "touches.txt"});
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.recordPath, "touches.txt");
    EXPECT_EQ(o.screenshotPath, "out.png");
    // The explicit count wins over the default that --screenshot brings when it stands alone.
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.worldStage, 21);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.sizeGiven);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.verbose);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.language, -1); // the device's or the saved language
    // Columns: the --language value, the UI language id.
    const std::pair<const char*, int> languages[] = {{"ja", 0}, {"en", 1}, {"fr", 2}};
    for (const auto& [code, id] : languages) {
        EXPECT_EQ(HostOptions::parse({"--language", code}).language, id) << code;
    }
}

TEST(HostOptions, AStageIsANormalOneACampaignOneOrFreeMode) {
    // Columns: the stage asked for, the stage read.
    const int stages[][2] = {{1, 1}, {50, 50}, {53, 53}, {55, 55}, {57, 57}};
    for (const auto& [asked, read] : stages) {
        const HostOptions o = HostOptions::parse({"--stage", std::to_string(asked)});
        EXPECT_EQ(o.error, "");
        EXPECT_EQ(o.startStage, read);
    }
    // 0 stands for no stage asked for, which cannot be confused with a request since --stage 0 is
    // an error.
    EXPECT_EQ(HostOptions::parse({}).startStage, 0);
}

TEST(HostOptions, DefaultsToTheGamesFrameAndAFewSecondsForAScreenshot) {
    const HostOptions plain = HostOptions::parse({});
    EXPECT_EQ(plain.width, 1280);
    EXPECT_EQ(plain.height, 800);
    // Without a screenshot no frame count is set, and -1 says so; --frames itself refuses 0.
    EXPECT_EQ(plain.frames, -1);
    EXPECT_FALSE(plain.sizeGiven);
    EXPECT_EQ(HostOptions::parse({"--screenshot", "a.png"}).frames, HostOptions::kDefaultScreenshotFrames);
    EXPECT_TRUE(HostOptions::parse({"--help"}).help);
}

TEST(HostOptions, RefusesBadCommandLines) {
    // Columns: arguments, text the error must contain.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "bad value '0' for --frames"},
        {{"--frames", "12x"}, "bad value '12x'"},
        {{"--world", "-1"}, "bad value '-1' for --world"},
        {{"--size", "1280"}, "bad value '1280' for --size"},
        {{"--size", "10x10"}, "bad value '10x10'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--record"}, "--record needs a value"},
        {{"--colour"}, "unknown option '--colour'"},
        {{"--stage", "0"}, "bad value '0' for --stage"},
        {{"--stage", "51"}, "bad value '51' for --stage"},
        {{"--stage", "58"}, "bad value '58' for --stage"},
        {{"--stage", "7", "--world", "7"}, "--stage and --world cannot be used together"},
        {{"--language", "de"}, "bad value 'de' for --language"},
        {{"--language"}, "--language needs a value"},
    };
    for (const auto& [args, message] : cases) {
        const HostOptions o = HostOptions::parse(args);
        // Only a part of the message is compared, so its other wording may change. Printing
        // args.front() requires every case to have at least one argument.
        EXPECT_NE(o.error.find(message), std::string::npos) << args.front() << ": got '" << o.error << "'";
    }
}

} // namespace
