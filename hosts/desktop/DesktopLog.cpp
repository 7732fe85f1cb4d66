// The desktop game's log file and how much of the log reaches the terminal.
#include "hosts/desktop/DesktopLog.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <filesystem>

namespace desktop {

DesktopLog::DesktopLog(bool verbose) {
    eng::setLogTerminalLevel(verbose ? eng::LogLevel::Info : eng::LogLevel::Warning);
    const std::string folder = eng::FileUtils::getInstance()->getStatePath();
    if (folder.empty()) {
        return; // the state folder said why on the terminal
    }
    const std::string path = folder + kFileName;
    // The last run's log stays, for a player reporting what went wrong before this start.
    std::error_code error;
    std::filesystem::rename(path, folder + kPreviousFileName, error);
    if (eng::setLogFile(path)) {
        m_path = path;
        eng::logInfo("verdania: log in %s", path.c_str());
    }
}

DesktopLog::~DesktopLog() {
    // The terminal keeps its level: the last nodes freed at exit still say goodbye in the log.
    eng::setLogFile("");
}

} // namespace desktop
