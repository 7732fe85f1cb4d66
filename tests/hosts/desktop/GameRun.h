// Runs a built game binary as a player without a display would: offscreen, silent, with its own
// save and state folders inside a test's folder, its terminal output in "log.txt" there.
#pragma once

#include "tests/engine/support/TempFolder.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace hosttest {

/// The exit code of `game arguments` run from inside `folder` (-1 when it did not exit normally).
inline int runGameBinary(const engtest::TempFolder& folder, const std::string& game,
                         const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        std::string("cd '") + folder.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy VERDANIA_WRITABLE_PATH='" + folder.path() +
        "saves' VERDANIA_STATE_PATH='" + folder.path() + "state' " + environment + " '" + game + "' " +
        arguments + " > '" + folder.path() + "log.txt' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// runGameBinary with the game of this build.
inline int runGame(const engtest::TempFolder& folder, const std::string& arguments,
                   const std::string& environment = "") {
    return runGameBinary(folder, VERDANIA_BINARY_DIR "/hosts/desktop/verdania", arguments, environment);
}

} // namespace hosttest
