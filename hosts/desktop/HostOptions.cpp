// Command-line parsing for the desktop game.
#include "hosts/desktop/HostOptions.h"

#include <charconv>
#include <string_view>

namespace desktop {

namespace {
// Only a whole, plain number passes: from_chars takes no leading space or plus sign, and the end
// check refuses leftovers, so "12x", " 5" and "" all fail, as does a number too big for T. `out`
// is written on success only, so an option keeps its default otherwise. T is deduced from `out`
// and both limits, which must therefore agree: hence the 1L passed for the long `frames`.
template <typename T> bool parseNumber(std::string_view text, T& out, T minimum, T maximum) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum) {
        return false;
    }
    out = value;
    return true;
}

// Normal stages 1-50, the campaign stages 53-55 and free mode 57.
bool parseStage(std::string_view text, int& stage) {
    int value = 0;
    // The range alone would let the gaps through, so 51, 52 and 56 are refused one by one: 54
    // passes, 56 does not.
    if (!parseNumber(text, value, 1, 57) || value == 51 || value == 52 || value == 56) {
        return false;
    }
    stage = value;
    return true;
}

// Splits at the first 'x': "1280x800" gives 1280 and 800, while "800x600x2" fails because "600x2"
// is not a number. `width` may already be set when the height is refused.
bool parseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    return x != std::string_view::npos &&
           parseNumber(text.substr(0, x), width, HostOptions::kMinimumSide, HostOptions::kMaximumSide) &&
           parseNumber(text.substr(x + 1), height, HostOptions::kMinimumSide, HostOptions::kMaximumSide);
}
} // namespace

// An option that takes a value matches its branch only when the value is there and parses.
// Otherwise it falls through to the last branch, which words the error and stops at this first
// mistake.
HostOptions HostOptions::parse(const std::vector<std::string>& args) {
    HostOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : std::string();
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--screenshot" && hasValue && !value.empty()) {
            options.screenshotPath = value;
            // Steps over the value, which the next round would otherwise read as an option.
            ++i;
        } else if (arg == "--record" && hasValue && !value.empty()) {
            options.recordPath = value;
            ++i;
        } else if (arg == "--frames" && hasValue && parseNumber(value, options.frames, 1L, 100000000L)) {
            ++i;
        } else if (arg == "--world" && hasValue && parseNumber(value, options.worldStage, 0, 9999)) {
            ++i;
        } else if (arg == "--stage" && hasValue && parseStage(value, options.startStage)) {
            ++i;
        } else if (arg == "--size" && hasValue && parseSize(value, options.width, options.height)) {
            // The numbers alone cannot tell this: "--size 1280x800" equals the defaults.
            options.sizeGiven = true;
            ++i;
        } else if (arg == "--language" && hasValue && (value == "ja" || value == "en" || value == "fr")) {
            // The condition above lets three words through, so what is neither "ja" nor "en" here
            // is "fr".
            options.language = value == "ja" ? 0 : value == "en" ? 1 : 2;
            ++i;
        } else {
            // Must list each option that takes a value, or a bad value would be reported as an
            // unknown option. "--frames 0" gives "bad value '0' for --frames"; "--frames" as the
            // last argument gives "--frames needs a value".
            const bool known = arg == "--screenshot" || arg == "--frames" || arg == "--world" || arg == "--size" ||
                               arg == "--stage" || arg == "--language" || arg == "--record";
            options.error = known ? (hasValue ? "bad value '" + value + "' for " + arg : arg + " needs a value")
                                  : "unknown option '" + arg + "'";
            return options;
        }
    }
    // Checked after the loop, so the order of the two options does not matter. World 0 counts as
    // given, since unset is -1; for the stage, unset is 0.
    if (options.startStage > 0 && options.worldStage >= 0) {
        options.error = "--stage and --world cannot be used together";
        return options;
    }
    // Still -1 means no --frames was given, and a screenshot run needs a last frame to write.
    if (!options.screenshotPath.empty() && options.frames < 0) {
        options.frames = kDefaultScreenshotFrames;
    }
    return options;
}

// The defaults and stage ranges are typed into the text, so a changed constant or parseStage rule
// has to be changed here too.
std::string HostOptions::usage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "Verdania, the forest god game, in a window (mouse: one finger; wheel, ctrl+drag or right drag:\n"
           "pinch; F11: fullscreen).\n"
           "\n"
           "  --screenshot FILE  draw offscreen (no display needed), write the last frame to FILE as PNG, exit\n"
           "  --frames N         stop after N frames (default 120 with --screenshot)\n"
           "  --world STAGE      watch the world of a stage run on its own: its first units and its\n"
           "                     invaders, no player\n"
           "  --stage N          play stage N straight away (1-50, campaign 53-55, free mode 57), even a\n"
           "                     locked one: then nothing it earns is saved\n"
           "  --size WxH         the game's frame in pixels (default 1280x800); the window opens at it\n"
           "                     (without it, at the size and full screen state it had when last closed)\n"
           "  --language ja|en|fr  the game's language for this run (the saved choice stays)\n"
           "  --record FILE      write every touch to FILE for verdania-sim replay (the game then steps\n"
           "                     exactly 1/60 s a frame and keeps the local clock it started with)\n"
           "  --fullscreen       start in fullscreen\n"
           "  --verbose          print the whole log on the terminal, not only its warnings (the log\n"
           "                     is always written to ~/.local/state/Verdania/Verdania/verdania.log)\n"
           "  --help             this text\n";
}

} // namespace desktop
