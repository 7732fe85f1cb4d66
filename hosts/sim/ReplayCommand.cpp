// verdania-sim replay: a touch record played again. A record that starts at the title (the desktop's
// --record) is played through the whole game from its launch, title, stage select and missions; one
// that starts in a stage (the judge's --record) opens that stage's mission screen as the judge did.
// Every finger goes in before the frame it was recorded before, so the same record always gives the
// same game and the same state hash.
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchRecord.h"
#include "game/app/AppDelegate.h"
#include "game/app/CStageRun.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CSaveData.h"
#include "game/play/CMissionScene.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "hosts/sim/Commands.h"
#include "hosts/sim/MissionRun.h"
#include "hosts/sim/SimSetup.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>

namespace sim {

namespace {

using Phase = eng::TouchRecordEvent::Phase;

// Hands the record's fingers to the dispatcher frame by frame: the events of one frame and phase that
// follow each other go in as one batch, as the host delivered them.
class Fingers {
public:
    // Keeps a reference, not a copy, so the record's events must outlive this object and stay
    // unchanged while it is in use.
    explicit Fingers(const std::vector<eng::TouchRecordEvent>& events) : m_events(events) {}

    // m_next is a cursor that only moves forward, so each event is delivered once. Delivery stops
    // at the first event that lies ahead of the given frame, which is why events must be in frame
    // order and calls must come with rising frames.
    void DeliverBefore(long frame) {
        eng::EventDispatcher& dispatcher = eng::EventDispatcher::getInstance();
        while (m_next < m_events.size() && m_events[m_next].frame <= frame) {
            const Phase phase = m_events[m_next].phase;
            std::vector<eng::EventDispatcher::TouchPoint> batch;
            // A change of phase closes the batch and the outer loop opens the next, so the
            // recorded order holds. Two Began events and one Moved, all at frame 5, become one
            // two-finger began call followed by one moved call.
            while (m_next < m_events.size() && m_events[m_next].frame <= frame &&
                   m_events[m_next].phase == phase) {
                batch.push_back({m_events[m_next].finger, m_events[m_next].at});
                ++m_next;
            }
            switch (phase) {
            case Phase::Began:
                dispatcher.dispatchTouchesBegan(batch);
                break;
            case Phase::Moved:
                dispatcher.dispatchTouchesMoved(batch);
                break;
            case Phase::Ended:
                dispatcher.dispatchTouchesEnded(batch);
                break;
            case Phase::Cancelled:
                dispatcher.dispatchTouchesCancelled(batch);
                break;
            }
        }
    }

private:
    const std::vector<eng::TouchRecordEvent>& m_events;
    size_t m_next = 0;
};

// Empty text fails here without reaching parseSeed, so a header present without a number is not
// taken for zero.
bool readNumber(const std::string& text, long& out) {
    return !text.empty() && parseSeed(text, out);
}

// The progress the recorded session started from, put into the scratch save before the game loads it.
bool startProgress(const eng::TouchRecord& record, std::string& error) {
    long power = 0;
    long stages = 1;
    long campaign = 1;
    long language = 1;
    // All four numbers are checked before the first setter runs, so a malformed one leaves the
    // save data as it was.
    if (!readNumber(record.value("power", "0"), power) ||
        !readNumber(record.value("unlocked", "1"), stages) ||
        !readNumber(record.value("campaign", "1"), campaign) ||
        !readNumber(record.value("language", "1"), language) || power < 0 || stages < 1 || campaign < 1 ||
        language < 0 || language > 2) {
        error = "the record's power, unlocked, campaign or language header is malformed";
        return false;
    }
    Verdania::CSaveData::SetMoriPow(static_cast<int>(power));
    Verdania::CSaveData::SetUnLockedStages(static_cast<int>(stages));
    Verdania::CSaveData::SetUnLockedChanpaignStages(static_cast<int>(campaign));
    Verdania::CSaveData::SetLanguage(static_cast<int>(language));
    std::istringstream rows(record.value("discovered"));
    // "3,7" unlocks rows 3 and 7. An empty value gives no pass through the loop and is accepted,
    // while the gap in "3,,7" gives an empty row that readNumber refuses.
    for (std::string row; std::getline(rows, row, ',');) {
        long r = -1;
        if (!readNumber(row, r) || r < 0 || r >= Verdania::CSaveData::kSpeciesCount) {
            error = "the record's discovered header is malformed";
            return false;
        }
        Verdania::CSaveData::SetUnLockedAshus(static_cast<int>(r));
    }
    // Reached only when every row was valid; the setters above are followed by this one write.
    Verdania::CSaveData::SaveSaveData();
    return true;
}

// Both ways of playing finish here, so their output has the same form. The hash is padded to 16
// hex digits and can be compared as plain text.
void printEnd(long frames) {
    std::printf("frames: %ld\n", frames);
    std::printf("hash: %016llx\n", static_cast<unsigned long long>(Verdania::CStageRun::StateHash()));
}

} // namespace

// Returns 0 when the record was played to its last frame, whether stages were cleared or failed, 2
// when the record cannot be used or its stage cannot be opened, and 1 when the launch leaves no
// VerdaniaApp running.
int runReplay(const std::vector<std::string>& args) {
    std::string path;
    long frames = -1;
    std::vector<std::string> roots;
    for (size_t i = 0; i < args.size(); ++i) {
        // Guards the reads of args[i + 1]. An option without its value, or a --frames whose count
        // does not parse, matches no branch and ends in refuse, as does a second file name.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--frames" && hasValue && parseCount(args[i + 1], frames)) {
            ++i;
        } else if (args[i] == "--resources" && hasValue) {
            roots.push_back(args[++i]);
        } else if (path.empty() && args[i].rfind("-", 0) != 0) {
            path = args[i];
        } else {
            return refuse(args[i]);
        }
    }
    if (path.empty()) {
        std::fprintf(stderr, "verdania-sim: replay needs a touch record FILE\n");
        return 2;
    }
    eng::TouchRecord record;
    std::string error;
    if (!eng::readTouchRecord(path, record, error)) {
        std::fprintf(stderr, "verdania-sim: %s\n", error.c_str());
        return 2;
    }
    long seed = 0;
    // The word "default" means the session had no seed of its own: the number is then not parsed,
    // and startWorldInputs is told so by the flag.
    const bool seeded = record.value("seed", "default") != "default";
    int hour = 12;
    int wday = 0;
    int width = 1280;
    int height = 800;
    const std::string frame = record.value("frame", "1280x800");
    const size_t x = frame.find('x');
    long w = 0;
    long h = 0;
    // "1280x800" splits at index 4 into 1280 and 800. The missing 'x' is tested before the substr
    // calls that depend on its position, and both sides must lie within 64 to 16384.
    if ((seeded && !readNumber(record.value("seed"), seed)) ||
        !parseClock(record.value("clock", "12,0"), hour, wday) || x == std::string::npos ||
        !parseCount(frame.substr(0, x), w) || !parseCount(frame.substr(x + 1), h) || w < 64 || h < 64 ||
        w > 16384 || h > 16384) {
        std::fprintf(stderr, "verdania-sim: %s: the seed, clock or frame header is malformed\n",
                     path.c_str());
        return 2;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    // Without --frames the run lasts at least one frame past the last event, so that event is
    // still delivered and stepped. With the last event at frame 99, a header of 250 gives 250
    // frames, but a header of 60 gives 100. An explicit --frames is taken as it is and may cut the
    // record short.
    if (frames < 0) {
        long last = record.events.empty() ? 0 : record.events.back().frame + 1;
        long told = 0;
        frames = readNumber(record.value("frames"), told) && told >= last ? told : last;
    }

    // Declared ahead of the MissionRun below, so it is destroyed after it and the folder object
    // outlasts the game's teardown.
    ScratchSaveFolder saveFolder;
    startWorldInputs(seeded, seed, hour, wday);
    eng::RecordingAudioEngine* sounds = startHeadlessDevice(roots);
    // Nobody watches; the game is the same drawn or not.
    eng::Director* director = eng::Director::getInstance();
    director->setDrawing(false);
    Fingers fingers(record.events);

    const std::string start = record.value("start", "title");
    // The prefix is six characters long, so "stage 12" leaves "12" for the number.
    if (start.rfind("stage ", 0) == 0) {
        long stage = -1;
        long power = 0;
        if (!readNumber(start.substr(6), stage) || stage < 0 ||
            !readNumber(record.value("power", "0"), power) || power < 0 ||
            power > Verdania::CSaveData::kMaxMoriPow) {
            std::fprintf(stderr, "verdania-sim: %s: the start or power header is malformed\n", path.c_str());
            return 2;
        }
        // The run's destructor does the cleanup on both returns below, so this branch needs none
        // of the explicit teardown at the end of the function.
        MissionRun run(sounds);
        if (!run.Begin(static_cast<int>(stage), static_cast<int>(power))) {
            std::fprintf(stderr, "verdania-sim: stage %ld could not be opened\n", stage);
            return 2;
        }
        bool told = false;
        // GetFrames counts the frames already stepped, which is also the index of the next one:
        // events of frame 0 go in before the first step.
        while (run.GetFrames() < frames) {
            fingers.DeliverBefore(run.GetFrames());
            run.StepFrame();
            if (!told && run.GetOutcome() != MissionRun::Outcome::Open) {
                told = true;
                std::printf("stage %ld: %s at %s\n", stage,
                            run.GetOutcome() == MissionRun::Outcome::Cleared ? "cleared" : "failed",
                            clockText(run.GetEndClock()).c_str());
            }
        }
        printEnd(run.GetFrames());
        return 0;
    }
    if (start != "title") {
        std::fprintf(stderr, "verdania-sim: %s: the record starts at '%s', neither 'title' nor 'stage N'\n",
                     path.c_str(), start.c_str());
        return 2;
    }
    if (!startProgress(record, error)) {
        std::fprintf(stderr, "verdania-sim: %s: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    // Set before the launch, so the game starts up with the recorded window size already in place.
    director->getView().setFrameSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
    Verdania::applicationDidFinishLaunching();
    auto* app = dynamic_cast<Verdania::VerdaniaApp*>(director->getRunningScene());
    if (app == nullptr) {
        std::fprintf(stderr, "verdania-sim: the game did not start\n");
        director->reset();
        return 1;
    }
    // A session started with the desktop's --stage went straight to that stage after loading.
    const std::string opens = record.value("opens");
    long opened = 0;
    // A missing or unusable value is no error here; the session then simply goes on from the
    // title.
    if (opens.rfind("stage ", 0) == 0 && readNumber(opens.substr(6), opened) && opened > 0) {
        app->SetStartStage(static_cast<int>(opened));
    }
    Verdania::CUtil* util = nullptr;
    int result = 0;
    long stepped = 0;
    for (; stepped < frames; ++stepped) {
        fingers.DeliverBefore(stepped);
        director->mainLoop(kFrameSeconds);
        sounds->clearCalls();
        // Only the mission screen is asked: the shared state is the game's to create when it loads.
        if (app->mpMission == nullptr) {
            // Forgetting the result between missions lets the next one report the same outcome
            // again: two stages cleared in a row print two lines.
            result = 0;
            continue;
        }
        util = Verdania::getMyUtil();
        const int now = util->miMissionResult;
        // Prints on the change only. The result keeps its value over many frames, so 0 to 1 gives
        // a line and 1 to 1 gives none.
        if (now != result && now != 0) {
            std::printf("stage %d: %s at %s\n", app->mpMission->GetNowStageNum(),
                        now > 0 ? "cleared" : "failed", clockText(util->miTimer).c_str());
        }
        result = now;
    }
    std::printf("screen: %d\n", app->GetAppState());
    printEnd(stepped);
    // The teardown follows printEnd, because the hash has to be taken while the game's state still
    // stands.
    director->reset();
    eng::EventDispatcher::getInstance().removeAllEventListeners();
    Verdania::ReleasemUtil();
    return 0;
}

} // namespace sim
