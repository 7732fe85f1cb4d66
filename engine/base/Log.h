// The engine's log: printf-style lines at two levels, to standard error and optionally to a file,
// which a test can capture instead.
#pragma once

#include <string>
#include <vector>

namespace eng {

/// How much a line matters. Info is the game's running commentary (a tap's point, a withering
/// plant); Warning is something missing, broken or failed that the game carried on from.
enum class LogLevel { Info, Warning };

/// Writes one printf-style Warning line (a newline is added). Never throws.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Writes one printf-style Info line (a newline is added). Never throws.
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Lines below this level stay off standard error (they still reach the log file). The default,
/// Info, puts every line on standard error.
void setLogTerminalLevel(LogLevel minimum);
/// From now on every line of every level is also written to the file at `path` (replacing it),
/// each line flushed so a crash keeps what came before it; "" closes the file. False, with a
/// Warning line, when the file cannot be opened (the log then goes on without a file).
bool setLogFile(const std::string& path);

/// While alive, log lines are collected here instead of being written out. Captures nest: the
/// innermost one receives the lines. Meant for tests on the main thread.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines logged since this capture began, without their newlines.
    const std::vector<std::string>& lines() const { return m_lines; }
    /// The level of each line, in the same order as lines().
    const std::vector<LogLevel>& levels() const { return m_levels; }
    /// True when some captured line contains the given text.
    bool contains(const std::string& text) const;
    /// Forgets the lines captured so far.
    void clear() {
        m_lines.clear();
        m_levels.clear();
    }

private:
    friend void writeLogLine(LogLevel level, std::string&& line);
    std::vector<std::string> m_lines;
    std::vector<LogLevel> m_levels;
    LogCapture* m_previous;
};

} // namespace eng
