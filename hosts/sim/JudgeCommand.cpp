// verdania-sim judge: one stage played on the real mission screen, asked after every frame whether it
// is cleared or failed, with nobody playing or with the scripted player; what the player would have
// seen of the machines and the families, and one closing result line that other tools read.
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/TouchRecord.h"
#include "engine/platform/FileUtils.h"
#include "game/app/CStageRun.h"
#include "game/data/CSaveData.h"
#include "game/data/UIStringTable.h"
#include "game/play/CMissionEnd.h"
#include "game/services/CUtil.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"
#include "hosts/sim/Census.h"
#include "hosts/sim/Commands.h"
#include "hosts/sim/Families.h"
#include "hosts/sim/MissionRun.h"
#include "hosts/sim/ScriptedPlayer.h"
#include "hosts/sim/SimSetup.h"
#include "hosts/sim/Strategy.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace sim {

namespace {

// One machine as the player saw it come and go.
struct MachineSighting {
    int kind = 0;
    // Both times are stage clock ticks, taken after the frame in which the change was noticed.
    long in = 0;
    long out = -1; // -1: still there
};

// The strategy file of a stage: strategy/stageNN.txt, else strategy/default.txt, on the search paths.
std::string strategyFileOf(int stage) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    char name[40];
    // The number is padded to two digits, so stage 7 looks for strategy/stage07.txt.
    std::snprintf(name, sizeof name, "strategy/stage%02d.txt", stage);
    if (files->isFileExist(name)) {
        return files->fullPathForFilename(name);
    }
    if (files->isFileExist("strategy/default.txt")) {
        return files->fullPathForFilename("strategy/default.txt");
    }
    return "";
}

} // namespace

std::string speciesName(int row) {
    // The book's page opens with the name in brackets: "[Azure Oozy]\n...".
    const std::string text = Verdania::UIStringTable::Get(16 + row);
    const size_t open = text.find('[');
    const size_t close = text.find(']');
    // Text without a leading bracketed name falls back to the row number, such as "row 5".
    if (open != 0 || close == std::string::npos) {
        return "row " + std::to_string(row);
    }
    // For "[Azure Oozy]" the closing bracket is at 11, so ten characters are taken from position
    // 1.
    return text.substr(1, close - 1);
}

// Sets up a headless game, steps the mission frame by frame until it is decided or time runs out,
// and prints the report. Returns 2 when the stage is not given or cannot be opened, or when the
// bot has no readable strategy, and 1 when an output file cannot be opened or fully written.
int runJudge(const std::vector<std::string>& args) {
    StageOptions o;
    double rate = 2.0;
    std::string player = "none";
    bool draw = false;
    std::string recordPath;
    std::string strategyPath;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        const std::string_view value = hasValue ? std::string_view(args[i + 1]) : std::string_view();
        // The shared stage options get the first look at each argument; only what they leave
        // reaches the judge's own.
        if (o.read(args, i)) {
            continue;
        } else if (args[i] == "--player" && hasValue && (value == "none" || value == "bot")) {
            player = args[++i];
        } else if (args[i] == "--rate" && hasValue && parsePositive(value, rate) && rate <= 60.0) {
            ++i;
        } else if (args[i] == "--strategy" && hasValue) {
            strategyPath = args[++i];
        } else if (args[i] == "--draw") {
            draw = true;
        } else if (args[i] == "--record" && hasValue) {
            recordPath = args[++i];
        } else {
            return refuse(args[i]);
        }
    }
    const int stage = o.stage;
    const int power = o.power;
    const std::string& csvPath = o.csvPath;
    long minutes = o.minutes;
    if (stage < 0) {
        std::fprintf(stderr, "verdania-sim: judge needs --stage N\n");
        return 2;
    }

    // Declared ahead of the device, the run and the player, so it is destroyed after them.
    ScratchSaveFolder saveFolder;
    startWorldInputs(o.seeded, o.seed, o.hour, o.wday);
    eng::RecordingAudioEngine* sounds = startHeadlessDevice(o.roots);

    Strategy strategy;
    const bool bot = player == "bot";
    if (bot) {
        // A path given with --strategy wins; the stage's own file and the default are looked up
        // only without one.
        if (strategyPath.empty()) {
            strategyPath = strategyFileOf(stage);
        }
        std::string error;
        if (strategyPath.empty()) {
            std::fprintf(stderr,
                         "verdania-sim: no strategy/stage%02d.txt nor strategy/default.txt to play by\n",
                         stage);
            return 2;
        }
        if (!readStrategy(strategyPath, strategy, error)) {
            std::fprintf(stderr, "verdania-sim: %s\n", error.c_str());
            return 2;
        }
    }
    CensusCsv csv;
    if (!csv.open(csvPath)) {
        return 1;
    }
    eng::TouchRecordWriter record;
    if (!recordPath.empty()) {
        if (!record.open(recordPath)) {
            std::fprintf(stderr, "verdania-sim: %s\n", record.error().c_str());
            return 1;
        }
        // These headers hold the starting conditions, so that a replay can set up the same stage,
        // power, seed and clock.
        record.header("start", "stage " + std::to_string(stage));
        record.header("power", std::to_string(power));
        record.header("seed", o.seeded ? std::to_string(o.seed) : "default");
        record.header("clock", std::to_string(o.hour) + "," + std::to_string(o.wday));
    }

    // Nobody watches: frames step undrawn unless asked, which changes nothing but the speed.
    eng::Director::getInstance()->setDrawing(draw);
    MissionRun run(sounds);
    if (!run.Begin(stage, power)) {
        std::fprintf(
            stderr,
            "verdania-sim: stage %d could not be opened (no stage/stage%d.dat nor stage/stage_s%d.dat?)\n",
            stage, stage, stage);
        return 2;
    }
    const long mark = Verdania::CMissionEnd::StageClock(stage);
    // Negative means no limit was given. The stage clock is rounded up to whole minutes of 3600
    // ticks and three are added, with ten as the least: a clock of 30000 gives 9 + 3 = 12, one of
    // 18000 gives 5 + 3 = 8 and so 10.
    if (minutes < 0) {
        minutes = std::max(10L, (mark + 3599) / 3600 + 3);
    }
    const long lastTick = minutes * 3600;
    std::printf("judge: stage %d, seed %s, power %d, clock %d,%d, player %s", stage,
                o.seeded ? std::to_string(o.seed).c_str() : "default", power, o.hour, o.wday, player.c_str());
    if (bot) {
        std::printf(" (%s), rate %g/s", strategyPath.c_str(), rate);
    }
    std::printf(", stage clock %s, up to %s\n", mark > 0 ? clockText(mark).c_str() : "none",
                clockText(lastTick).c_str());

    // With nobody playing there is no strategy, but the object is still called before each frame.
    Player person(bot ? &strategy : nullptr, rate, &record);
    std::vector<MachineSighting> sightings;
    std::map<const void*, size_t> inPlay; // machine → its sighting
    const auto& names = Verdania::CStageRun::ColumnNames();
    // Peaks start from the opening census, so a column that never rises above it keeps tick 0 as
    // its time.
    Verdania::CStageRun::Census peaks = Verdania::CStageRun::TakeCensus();
    std::array<long, Verdania::CStageRun::kColumnCount> peakAt{};
    int mostFriends = 0;
    long mostFriendsAt = 0;
    long nextMinute = 1;
    csv.start(Verdania::CStageRun::TakeCensus());
    Verdania::CUtil* util = Verdania::getMyUtil();
    const auto started = std::chrono::steady_clock::now();
    while (run.GetOutcome() == MissionRun::Outcome::Open && run.GetClock() < lastTick) {
        // The player acts before the step, so its input is in place for the frame about to run.
        person.BeforeFrame(run);
        run.StepFrame();
        const long clock = run.GetClock();

        // Rebuilt each frame from the living machines, then compared with `inPlay` to find those
        // that left.
        std::map<const void*, size_t> now;
        if (util->mpEnemyList != nullptr) {
            for (const Verdania::CUnitBase* machine : *util->mpEnemyList) {
                if (machine->miAlive == 0) {
                    continue;
                }
                auto it = inPlay.find(machine);
                // The address alone does not identify a machine, since a unit's memory can serve
                // again. An address that held kind 100 and now shows 102 starts a new sighting.
                if (it != inPlay.end() && sightings[it->second].kind == machine->miKindOne) {
                    now.emplace(machine, it->second);
                } else {
                    sightings.push_back({machine->miKindOne, clock, -1});
                    now.emplace(machine, sightings.size() - 1);
                }
            }
        }
        // A sighting ends when its machine is no longer alive in the list, or when its address now
        // belongs to another sighting.
        for (const auto& [machine, index] : inPlay) {
            if (now.find(machine) == now.end() || now.at(machine) != index) {
                sightings[index].out = clock;
            }
        }
        inPlay.swap(now);

        const Verdania::CStageRun::Census counts = Verdania::CStageRun::TakeCensus();
        for (size_t c = 0; c < counts.size(); ++c) {
            // The strict comparison keeps the first time a peak was reached, not the last.
            if (counts[c] > peaks[c]) {
                peaks[c] = counts[c];
                peakAt[c] = clock;
            }
        }
        const int friends = util->GetFriendCount();
        if (friends > mostFriends) {
            mostFriends = friends;
            mostFriendsAt = clock;
        }
        // Minute 1 is written by the first frame whose clock reaches 3600.
        if (csv.isOpen() && clock >= nextMinute * 3600) {
            csv.row(nextMinute, counts);
            ++nextMinute;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The record's length, so a replay plays on to the same frame.
    record.header("frames", std::to_string(run.GetFrames()));
    bool written = record.close();
    // The minute the stage ended in closes the table, so a chart reaches the end.
    if (csv.isOpen() && run.GetClock() > (nextMinute - 1) * 3600) {
        csv.row(nextMinute, Verdania::CStageRun::TakeCensus());
    }
    // close() comes first in the expression, so the CSV is closed even if the record failed.
    written = csv.close() && written;

    for (const MachineSighting& s : sightings) {
        std::printf("machine %s (kind %d): in %s, %s\n", machineName(s.kind), s.kind, clockText(s.in).c_str(),
                    s.out < 0 ? "still there" : ("out " + clockText(s.out)).c_str());
    }
    std::string peakLine = "peaks:";
    // The loop stops one short, leaving the last census column out of the line.
    for (size_t c = 0; c + 1 < peaks.size(); ++c) {
        if (peaks[c] > 0) {
            peakLine += std::string(" ") + names[c] + " " + std::to_string(peaks[c]) + " at " +
                        clockText(peakAt[c]) + ",";
        }
    }
    peakLine += " friends " + std::to_string(mostFriends) + " at " + clockText(mostFriendsAt);
    std::printf("%s\n", peakLine.c_str());
    std::printf("forest power: %d\n", Verdania::CSaveData::GetMoriPow());
    if (bot) {
        for (size_t r = 0; r < strategy.rules.size(); ++r) {
            // Rules and their use counts are matched by index.
            std::printf("rule %d \"%s\": %d\n", strategy.rules[r].line, strategy.rules[r].text.c_str(),
                        person.GetRuleUses()[r]);
        }
    }
    std::printf("player actions: %d (dialog taps %d)\n", person.GetActions(), person.GetDialogTaps());
    std::printf("speed: %ld frames in %.3f s\n", run.GetFrames(), seconds);
    // Taken from the state after the last frame, so two runs can be compared by one number.
    std::printf("hash: %016llx\n", static_cast<unsigned long long>(Verdania::CStageRun::StateHash()));
    // "open" means that the time limit came before any outcome.
    const char* word = run.GetOutcome() == MissionRun::Outcome::Cleared  ? "cleared"
                       : run.GetOutcome() == MissionRun::Outcome::Failed ? "failed"
                                                                         : "open";
    std::printf("result: %s at %s\n", word, clockText(run.GetEndClock()).c_str());
    // Sends the report out before a possible error line on standard error.
    std::fflush(stdout);
    if (!written) {
        std::fprintf(stderr, "verdania-sim: writing '%s' failed\n",
                     !csvPath.empty() ? csvPath.c_str() : recordPath.c_str());
        return 1;
    }
    // A failed or open stage also returns 0, so the outcome has to be read from the result line.
    return 0;
}

} // namespace sim
