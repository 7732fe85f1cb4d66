// The engine's log: formats a line and sends it to the innermost capture, or to standard error and
// the log file.
#include "engine/base/Log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {
// The innermost live capture, or null while lines go to the outputs; it is not owned here.
LogCapture* g_capture = nullptr;
LogLevel g_terminalLevel = LogLevel::Info;
std::FILE* g_file = nullptr;

std::string formatLine(const char* text, va_list args) {
    char buffer[1024];
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs a copy taken beforehand.
    va_copy(again, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, text, args);
    std::string line;
    // The count n leaves out the terminator: 1023 characters still fit, 1024 take the longer path,
    // and a negative n (a formatting error) yields an empty line.
    if (n >= 0 && static_cast<size_t>(n) < sizeof buffer) {
        line.assign(buffer, static_cast<size_t>(n));
    } else if (n >= 0) {
        // A line longer than the stack buffer is formatted again at its full length.
        line.resize(static_cast<size_t>(n));
        // The extra one makes room for the terminator, which lands on the string's own closing
        // null.
        std::vsnprintf(line.data(), line.size() + 1, text, again);
    }
    va_end(again);
    return line;
}
} // namespace

void writeLogLine(LogLevel level, std::string&& line) {
    // A capture takes lines of both levels, whatever the terminal level, and keeps them from the
    // file too.
    if (g_capture != nullptr) {
        g_capture->m_lines.push_back(std::move(line));
        g_capture->m_levels.push_back(level);
        return;
    }
    if (level >= g_terminalLevel) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (g_file != nullptr) {
        std::fprintf(g_file, "%s\n", line.c_str());
        std::fflush(g_file);
    }
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatLine(format, args);
    va_end(args);
    writeLogLine(LogLevel::Warning, std::move(line));
}

void logInfo(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatLine(format, args);
    va_end(args);
    writeLogLine(LogLevel::Info, std::move(line));
}

void setLogTerminalLevel(LogLevel minimum) {
    g_terminalLevel = minimum;
}

bool setLogFile(const std::string& path) {
    // Closing first leaves g_file null if the open below fails, so the warning about it skips the
    // file.
    if (g_file != nullptr) {
        std::fclose(g_file);
        g_file = nullptr;
    }
    if (path.empty()) {
        return true;
    }
    g_file = std::fopen(path.c_str(), "w");
    if (g_file == nullptr) {
        log("log: %s: cannot write the log file: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// Captures must end in reverse order of creation, as each destructor restores the pointer saved
// here.
LogCapture::LogCapture() : m_previous(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = m_previous; }

// Searches line by line, so text spanning two lines is not found.
bool LogCapture::contains(const std::string& text) const {
    for (const std::string& line : m_lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace eng
