// The window's size and full-screen state, kept between runs in a small file beside the save.
#pragma once

#include <optional>
#include <string>

namespace desktop {

/// How the player left the window: its size when not full screen, and whether it was full screen.
struct WindowPlacement {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

/// The file's name in the writable folder.
inline constexpr const char* kWindowFileName = "window.plist";

/// The placement stored at `path`; nothing when there is no file, and nothing with one log line
/// (the file and what is wrong) when it is damaged or holds a size no window can have.
std::optional<WindowPlacement> readWindowPlacement(const std::string& path);
/// Stores the placement at `path`, replacing the file whole; false with a log line on failure.
bool writeWindowPlacement(const std::string& path, const WindowPlacement& placement);

} // namespace desktop
