// The engine's log: printf-style lines to standard error, which a test can capture instead.
#pragma once

#include <string>
#include <vector>

namespace eng {

/// Writes one printf-style line to the log (a newline is added). Never throws.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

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
    /// True when some captured line contains the given text.
    bool contains(const std::string& text) const;
    /// Forgets the lines captured so far.
    void clear() { m_lines.clear(); }

private:
    friend void log(const char* format, ...);
    std::vector<std::string> m_lines;
    LogCapture* m_previous;
};

} // namespace eng
