// Recording the desktop's fingers.
#include "hosts/desktop/RecordingTouchSink.h"

#include "engine/director/Director.h"
#include "game/data/CSaveData.h"
#include "game/services/CUtil.h"

#include <ctime>

namespace desktop {

RecordingTouchSink::~RecordingTouchSink() {
    if (m_writer.isOpen()) {
        // The session's length, so the replay plays on to the frame the window closed on.
        m_writer.header("frames", std::to_string(eng::Director::getInstance()->getTotalFrames()));
        m_writer.close();
    }
}

bool RecordingTouchSink::open(const std::string& path, int startStage) {
    if (!m_writer.open(path)) {
        return false;
    }
    // The hour and weekday decide which species appear: the session keeps the ones it started with,
    // and so does the replay.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Verdania::CUtil::SetFixedClock(local.tm_hour, local.tm_wday);
    // The progress the game is about to load decides what the stage select offers.
    Verdania::CSaveData::LoadSaveData();
    std::string discovered;
    for (int row = 0; row < Verdania::CSaveData::kSpeciesCount; ++row) {
        if (Verdania::CSaveData::GetUnLockedAshus(row)) {
            discovered += (discovered.empty() ? "" : ",") + std::to_string(row);
        }
    }
    m_writer.header("start", "title");
    const eng::Size frame = eng::Director::getInstance()->getView().getFrameSize();
    m_writer.header("frame", std::to_string(static_cast<int>(frame.width)) + "x" +
                                 std::to_string(static_cast<int>(frame.height)));
    m_writer.header("seed", "default");
    m_writer.header("clock", std::to_string(local.tm_hour) + "," + std::to_string(local.tm_wday));
    m_writer.header("power", std::to_string(Verdania::CSaveData::GetMoriPow()));
    m_writer.header("unlocked", std::to_string(Verdania::CSaveData::miUnlockedStages));
    m_writer.header("campaign", std::to_string(Verdania::CSaveData::GetUnLockedChanpaignStages()));
    m_writer.header("language", std::to_string(Verdania::CSaveData::GetLagnguage()));
    m_writer.header("discovered", discovered);
    if (startStage > 0) {
        m_writer.header("opens", "stage " + std::to_string(startStage));
    }
    return true;
}

void RecordingTouchSink::write(const std::vector<eng::FingerPoint>& fingers, eng::TouchRecordEvent::Phase phase) {
    eng::Director* director = eng::Director::getInstance();
    for (const eng::FingerPoint& f : fingers) {
        // The same conversion the dispatcher applies when the fingers go in.
        const eng::Vec2 at = director->getView().convertToGL(eng::Vec2(f.x, f.y));
        m_writer.write({static_cast<long>(director->getTotalFrames()), f.id, phase, at});
    }
}

void RecordingTouchSink::touchesBegan(const std::vector<eng::FingerPoint>& fingers) {
    write(fingers, eng::TouchRecordEvent::Phase::Began);
    m_target.touchesBegan(fingers);
}

void RecordingTouchSink::touchesMoved(const std::vector<eng::FingerPoint>& fingers) {
    write(fingers, eng::TouchRecordEvent::Phase::Moved);
    m_target.touchesMoved(fingers);
}

void RecordingTouchSink::touchesEnded(const std::vector<eng::FingerPoint>& fingers) {
    write(fingers, eng::TouchRecordEvent::Phase::Ended);
    m_target.touchesEnded(fingers);
}

void RecordingTouchSink::touchesCancelled(const std::vector<eng::FingerPoint>& fingers) {
    write(fingers, eng::TouchRecordEvent::Phase::Cancelled);
    m_target.touchesCancelled(fingers);
}

} // namespace desktop
