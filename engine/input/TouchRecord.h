// A game's fingers written down frame by frame, and read back, so a session can be played again
// exactly: one line per finger event (frame, finger, phase, design point), after a few header lines
// that say how the session started.
#pragma once

#include "engine/base/Types.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace eng {

/// One finger event: delivered after `frame` frames had been stepped, before the next one.
struct TouchRecordEvent {
    enum class Phase { Began, Moved, Ended, Cancelled };
    long frame = 0;
    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 at; ///< design points, origin lower left
};

/// The phase's word in the file ("began", "moved", "ended", "cancelled").
const char* touchPhaseName(TouchRecordEvent::Phase phase);

/// Writes a touch record as it happens; every line is flushed so a session that ends badly keeps what
/// was played.
class TouchRecordWriter {
public:
    TouchRecordWriter() = default;
    ~TouchRecordWriter();
    TouchRecordWriter(const TouchRecordWriter&) = delete;
    TouchRecordWriter& operator=(const TouchRecordWriter&) = delete;

    /// Creates (or empties) the file and writes the format line; false (with the reason in error())
    /// when it cannot be written.
    bool open(const std::string& path);
    /// A header line "key value" (before the first event; the reader hands them back by key).
    void header(const std::string& key, const std::string& value);
    /// One event line; points are written so they read back to the same float.
    void write(const TouchRecordEvent& event);
    /// True while the file is open.
    bool isOpen() const { return m_file != nullptr; }
    /// Closes the file; false when some line could not be written.
    bool close();
    const std::string& error() const { return m_error; }

private:
    FILE* m_file = nullptr;
    std::string m_path;
    std::string m_error;
};

/// A touch record read back whole.
struct TouchRecord {
    std::map<std::string, std::string> header;
    std::vector<TouchRecordEvent> events; ///< in file order; frames never go down
    /// The header value of a key, or `fallback`.
    std::string value(const std::string& key, const std::string& fallback = "") const;
};

/// Reads a touch record; false with "FILE:LINE: reason" in `error` for a missing file, a wrong format
/// line, a malformed line or frames that go back in time.
bool readTouchRecord(const std::string& path, TouchRecord& out, std::string& error);

} // namespace eng
