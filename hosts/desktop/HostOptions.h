// The desktop game's command line.
#pragma once

#include <string>
#include <vector>

namespace desktop {

/// What the player (or a test) asked for on the command line.
struct HostOptions {
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 800;
    /// Frames drawn for a screenshot when --frames is not given.
    static constexpr long kDefaultScreenshotFrames = 120;
    /// The smallest and largest side --size accepts, in pixels.
    static constexpr int kMinimumSide = 64;
    static constexpr int kMaximumSide = 16384;

    int width = kDefaultWidth;      ///< --size WxH: the game's frame (and the window's first size)
    int height = kDefaultHeight;
    bool sizeGiven = false;         ///< --size was on the command line (the window then opens at it)
    std::string screenshotPath;     ///< --screenshot FILE: draw offscreen, write the last frame, exit
    long frames = -1;               ///< --frames N: stop after N frames (-1: run until closed)
    int worldStage = -1;            ///< --world STAGE: watch that stage's world run on its own
    int startStage = 0;             ///< --stage N: play stage N straight away (0: the title first)
    int language = -1;              ///< --language ja|en|fr: the UI language for this run (0, 1, 2)
    std::string recordPath;         ///< --record FILE: write every touch as a touch record
    bool fullscreen = false;        ///< --fullscreen
    bool verbose = false;           ///< --verbose: the whole log on the terminal, not only its warnings
    bool help = false;              ///< --help
    std::string error;              ///< why the command line was refused, "" when it was accepted

    /// Reads the arguments after the program name. An unknown option, a missing or malformed value
    /// leaves `error` set (and the rest at what was read so far).
    static HostOptions parse(const std::vector<std::string>& args);
    /// The --help text.
    static std::string usage(const std::string& program);
};

} // namespace desktop
