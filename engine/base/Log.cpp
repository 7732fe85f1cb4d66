// The engine's log: formats a line and sends it to the innermost capture or to standard error.
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {
LogCapture* g_capture = nullptr;
}

void log(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) {
        return;
    }
    std::string line;
    if (static_cast<size_t>(n) < sizeof buffer) {
        line.assign(buffer, static_cast<size_t>(n));
    } else {
        // A line longer than the stack buffer is formatted again at its full length.
        line.resize(static_cast<size_t>(n));
        va_start(args, format);
        std::vsnprintf(line.data(), line.size() + 1, format, args);
        va_end(args);
    }
    if (g_capture != nullptr) {
        g_capture->m_lines.push_back(std::move(line));
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

LogCapture::LogCapture() : m_previous(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = m_previous; }

bool LogCapture::contains(const std::string& text) const {
    for (const std::string& line : m_lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace eng
