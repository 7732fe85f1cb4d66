// Reading and writing the window's placement as a small property list.
#include "hosts/desktop/WindowMemory.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "hosts/desktop/HostOptions.h"

namespace desktop {

namespace {
// Turns a window placement into a three-key dictionary on disk and back again. Reading passes both
// sides through one check, and the first problem found drops the whole placement, so a caller gets
// two good sides or nothing. Both directions share the key names below.
constexpr const char* kWidthKey = "width";
constexpr const char* kHeightKey = "height";
constexpr const char* kFullscreenKey = "fullscreen";

// A remembered side that is not a whole number in the range --size accepts; "" when it is fine.
std::string badSide(const eng::ValueMap& dict, const char* key, int& out) {
    auto it = dict.find(key);
    if (it == dict.end()) {
        return std::string(key) + " is missing";
    }
    // The type is tested first, so asInt() runs only on a value held as an integer. Both bounds
    // are inclusive, and `out` stays untouched when the side is refused.
    if (it->second.getType() != eng::Value::Type::Integer || it->second.asInt() < HostOptions::kMinimumSide ||
        it->second.asInt() > HostOptions::kMaximumSide) {
        return std::string(key) + " " + it->second.getDescription() + " is not a window size";
    }
    out = it->second.asInt();
    return std::string();
}
} // namespace

std::optional<WindowPlacement> readWindowPlacement(const std::string& path) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // A missing file is not a problem to report, so this leaves without a log line.
    if (path.empty() || !files->isFileExist(path)) {
        return std::nullopt;
    }
    const eng::ValueMap dict = files->getValueMapFromFile(path);
    WindowPlacement placement;
    std::string problem =
        dict.empty() ? "not a window dictionary" : badSide(dict, kWidthKey, placement.width);
    // The height is looked at only when the width passed, which keeps the log to one line per
    // file.
    if (problem.empty()) {
        problem = badSide(dict, kHeightKey, placement.height);
    }
    if (!problem.empty()) {
        eng::log("%s: %s; the window opens at its usual size", path.c_str(), problem.c_str());
        return std::nullopt;
    }
    // Unlike the sides, this key may be absent, which reads as not full screen.
    auto fullscreen = dict.find(kFullscreenKey);
    placement.fullscreen = fullscreen != dict.end() && fullscreen->second.asBool();
    return placement;
}

bool writeWindowPlacement(const std::string& path, const WindowPlacement& placement) {
    eng::ValueMap dict;
    dict[kWidthKey] = eng::Value(placement.width);
    dict[kHeightKey] = eng::Value(placement.height);
    dict[kFullscreenKey] = eng::Value(placement.fullscreen);
    return eng::FileUtils::getInstance()->writeValueMapToFile(dict, path);
}

} // namespace desktop
