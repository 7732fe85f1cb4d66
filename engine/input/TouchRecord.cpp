// Touch records: writing and reading.
#include "engine/input/TouchRecord.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

// Writes touch events to a text file and reads them back. The writer puts this line first, then
// header lines starting with # and one line per event, flushing after each. The reader takes the
// same layout and stops at the first line it cannot accept, reporting path and line number. Both
// directions use touchPhaseName, so the phase words cannot differ between them.
constexpr const char* kFormatLine = "# verdania touches 1";

bool phaseFromName(const std::string& word, TouchRecordEvent::Phase& out) {
    using Phase = TouchRecordEvent::Phase;
    // Listed by hand: a phase added to the enum is refused on reading until it is added here too.
    for (Phase p : {Phase::Began, Phase::Moved, Phase::Ended, Phase::Cancelled}) {
        if (word == touchPhaseName(p)) {
            out = p;
            return true;
        }
    }
    return false;
}

} // namespace

const char* touchPhaseName(TouchRecordEvent::Phase phase) {
    switch (phase) {
    case TouchRecordEvent::Phase::Began:
        return "began";
    case TouchRecordEvent::Phase::Moved:
        return "moved";
    case TouchRecordEvent::Phase::Ended:
        return "ended";
    case TouchRecordEvent::Phase::Cancelled:
        return "cancelled";
    }
    return "?";
}

TouchRecordWriter::~TouchRecordWriter() {
    close();
}

bool TouchRecordWriter::open(const std::string& path) {
    // Finishes a record still open. Its error is cleared below, so a caller who needs that result
    // calls close first.
    close();
    m_path = path;
    m_error.clear();
    m_file = std::fopen(path.c_str(), "w");
    if (m_file == nullptr) {
        m_error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    std::fprintf(m_file, "%s\n", kFormatLine);
    std::fflush(m_file);
    return true;
}

void TouchRecordWriter::header(const std::string& key, const std::string& value) {
    if (m_file != nullptr) {
        std::fprintf(m_file, "# %s %s\n", key.c_str(), value.c_str());
        std::fflush(m_file);
    }
}

void TouchRecordWriter::write(const TouchRecordEvent& event) {
    if (m_file != nullptr) {
        // Nine significant digits give back the same float.
        std::fprintf(m_file, "%ld %d %s %.9g %.9g\n", event.frame, event.finger, touchPhaseName(event.phase),
                     static_cast<double>(event.at.x), static_cast<double>(event.at.y));
        std::fflush(m_file);
    }
}

// The answer stays until the next open: after a failed open or write, calling this again still
// returns false.
bool TouchRecordWriter::close() {
    if (m_file == nullptr) {
        return m_error.empty();
    }
    // Read before fclose, which invalidates the stream and can itself fail while writing out
    // buffered data.
    const bool ok = std::ferror(m_file) == 0;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if ((!ok || !closed) && m_error.empty()) {
        m_error = "writing '" + m_path + "' failed";
    }
    return m_error.empty();
}

std::string TouchRecord::value(const std::string& key, const std::string& fallback) const {
    const auto it = header.find(key);
    return it != header.end() ? it->second : fallback;
}

// On failure, out keeps what was read before the bad line, so check the result before using it. On
// success, error is left as it was.
bool readTouchRecord(const std::string& path, TouchRecord& out, std::string& error) {
    out = TouchRecord{};
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    long number = 0;
    long lastFrame = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (number == 1) {
            if (line != kFormatLine) {
                error = where + "not a touch record (the first line must be \"" + kFormatLine + "\")";
                return false;
            }
            continue;
        }
        if (line.empty()) {
            continue;
        }
        if (line[0] == '#') {
            std::istringstream words(line.substr(1));
            std::string key;
            words >> key;
            std::string value;
            // Takes the rest of the line, so a value may contain spaces: "# name two words" gives
            // "two words". A repeated key keeps its last value.
            std::getline(words >> std::ws, value);
            if (!key.empty()) {
                out.header[key] = value;
            }
            continue;
        }
        std::istringstream words(line);
        TouchRecordEvent event;
        std::string phase;
        std::string rest;
        // Reading into rest succeeds only if a sixth word follows, so "12 0 began 1 2 3" is
        // refused while trailing spaces pass.
        if (!(words >> event.frame >> event.finger >> phase >> event.at.x >> event.at.y) || (words >> rest) ||
            !phaseFromName(phase, event.phase) || event.frame < 0) {
            error = where + "expected \"FRAME FINGER began|moved|ended|cancelled X Y\"";
            return false;
        }
        // Equal frames are allowed, since several fingers can act in one: 3, 3, 5 passes and 5, 3
        // does not.
        if (event.frame < lastFrame) {
            error = where + "frame " + std::to_string(event.frame) + " comes after frame " +
                    std::to_string(lastFrame);
            return false;
        }
        lastFrame = event.frame;
        out.events.push_back(event);
    }
    // No line was read at all. A file with just the format line is valid and gives no events.
    if (number == 0) {
        error = path + ":1: empty file, not a touch record";
        return false;
    }
    return true;
}

} // namespace eng
