// Where the desktop game's log goes: a file in the state folder for every line, the terminal for
// warnings (and for everything with --verbose).
#pragma once

#include <string>

namespace desktop {

/// While alive, the engine's log writes every line to "verdania.log" in the state folder (the last
/// run's log is kept beside it as "verdania.previous.log") and only warnings to the terminal, unless
/// `verbose`. Without a state folder the log goes on to the terminal alone.
class DesktopLog {
public:
    static constexpr const char* kFileName = "verdania.log";
    static constexpr const char* kPreviousFileName = "verdania.previous.log";

    explicit DesktopLog(bool verbose);
    /// Closes the file; lines after it reach the terminal at the same level as before.
    ~DesktopLog();
    DesktopLog(const DesktopLog&) = delete;
    DesktopLog& operator=(const DesktopLog&) = delete;

    /// The log file's full path, "" when there is none.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace desktop
