// The player's fingers written down as they go into the game (`verdania --record FILE`), so the
// simulator can play the same session again: each finger event with the frame it came before and its
// place in the game's design points, after header lines naming how the session started.
#pragma once

#include "engine/input/TouchRecord.h"
#include "engine/input/TouchSink.h"

#include <string>

namespace desktop {

/// Writes every finger event to a touch record, then hands it on to `target` unchanged.
class RecordingTouchSink final : public eng::TouchSink {
public:
    explicit RecordingTouchSink(eng::TouchSink& target) : m_target(target) {}
    ~RecordingTouchSink() override;

    /// Creates the record and writes its header: a session from the title on the director's frame,
    /// the local clock fixed for the session, the default random sequence, the progress of the save
    /// as the game will load it, and the stage `--stage` opens after loading (0: none). False (with
    /// the reason in error()) when it cannot be written.
    bool open(const std::string& path, int startStage);
    const std::string& error() const { return m_writer.error(); }

    void touchesBegan(const std::vector<eng::FingerPoint>& fingers) override;
    void touchesMoved(const std::vector<eng::FingerPoint>& fingers) override;
    void touchesEnded(const std::vector<eng::FingerPoint>& fingers) override;
    void touchesCancelled(const std::vector<eng::FingerPoint>& fingers) override;

private:
    void write(const std::vector<eng::FingerPoint>& fingers, eng::TouchRecordEvent::Phase phase);

    eng::TouchSink& m_target;
    eng::TouchRecordWriter m_writer;
};

} // namespace desktop
