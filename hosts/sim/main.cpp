// verdania-sim: the headless runner. Boots the engine with the null renderer and runs a subcommand;
// with none (or "app") it launches the game as a device would and steps it for a number of frames,
// printing each change of the screen flow; "engine" steps an empty scene to show the engine is up;
// "world" runs a stage's world with no player as fast as it can and prints its population by minute.
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/app/AppDelegate.h"
#include "game/app/CStageRun.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CLoadStage.h"
#include "game/data/CSaveData.h"
#include "game/services/CUtil.h"
#include "hosts/sim/Census.h"
#include "hosts/sim/Commands.h"
#include "hosts/sim/SimSetup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sim::censusHeader;
using sim::censusRow;
using sim::kFrameSeconds;
using sim::parseBounded;
using sim::parseClock;
using sim::parseCount;
using sim::parseSeed;
using sim::refuse;
using sim::resourceRoots;
using sim::ScratchSaveFolder;
using sim::startWorldInputs;

// Needs no resources, save folder or clock: an empty scene is stepped for the asked number of
// frames and the director is reset. That makes it a check of the engine apart from the game's code
// and data.
int runEngine(const std::vector<std::string>& args) {
    long frames = 60;
    for (size_t i = 0; i < args.size(); ++i) {
        // A missing or unreadable count fails this test and is refused in the branch below, under
        // the option's name.
        if (args[i] == "--frames" && i + 1 < args.size() && parseCount(args[i + 1], frames)) {
            ++i;
        } else {
            return refuse(args[i]);
        }
    }
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(eng::Scene::create());
    for (long i = 0; i < frames; ++i) {
        director->mainLoop(kFrameSeconds);
    }
    std::printf("verdania-sim: engine up, %ld frames\n", frames);
    director->reset();
    return 0;
}

// Sets up everything the game can see from outside (save folder, search paths, seed, clock, screen
// size) before launching it, then steps it and prints a line whenever its state number changes. A
// long run on one screen therefore prints little.
int runApp(const std::vector<std::string>& args) {
    long frames = 60;
    long seed = 0;
    bool seeded = false;
    // A fixed local clock (noon on a Sunday) unless told otherwise, so runs repeat exactly.
    int hour = 12;
    int wday = 0;
    std::vector<std::string> roots;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--frames" && hasValue && parseCount(args[i + 1], frames)) {
            ++i;
        } else if (args[i] == "--seed" && hasValue && parseSeed(args[i + 1], seed)) {
            // Kept apart from the number because 0 can't stand for "no seed given": without the
            // option the generator runs its unseeded sequence.
            seeded = true;
            ++i;
        } else if (args[i] == "--clock" && hasValue && parseClock(args[i + 1], hour, wday)) {
            ++i;
        } else if (args[i] == "--resources" && hasValue) {
            // May be given several times; the folders are collected in the order they appear.
            roots.push_back(args[++i]);
        } else {
            return refuse(args[i]);
        }
    }
    // A named local, so it lives until the function returns and covers the launch, all frames and
    // the teardown.
    ScratchSaveFolder saveFolder;
    eng::FileUtils::getInstance()->setSearchPaths(resourceRoots(roots));
    // Comes before the launch so that the game's first use of random numbers and of the clock
    // already sees these values.
    startWorldInputs(seeded, seed, hour, wday);

    eng::Director* director = eng::Director::getInstance();
    // The reference device the game lays itself out for.
    director->getView().setFrameSize(eng::Size(1280, 800));
    Verdania::applicationDidFinishLaunching();
    // The launch leaves its scene with the director, so it is fetched from there. The cast gives
    // null both when no scene is running and when the scene is of another type.
    auto* app = dynamic_cast<Verdania::VerdaniaApp*>(director->getRunningScene());
    if (app == nullptr) {
        std::fprintf(stderr, "verdania-sim: the game did not start\n");
        director->reset();
        return 1;
    }
    // The state right after launch is printed as frame 0 and becomes the value to compare with.
    // Each change then prints once, under the number of the frame that brought it.
    int state = app->GetAppState();
    std::printf("frame 0: state %d\n", state);
    for (long i = 1; i <= frames; ++i) {
        director->mainLoop(kFrameSeconds);
        if (app->GetAppState() != state) {
            state = app->GetAppState();
            std::printf("frame %ld: state %d\n", i, state);
        }
    }
    std::printf("verdania-sim: engine up, %ld frames\n", frames);
    // Nothing may use `app` past this point, as the director lets go of its scenes here.
    director->reset();
    Verdania::ReleasemUtil();
    return 0;
}

// Builds one stage's world without any screen, steps it minute by minute and prints a census after
// each. At the end come the final counts, the peak of each species, the speed and a hash of the
// state. Bad options or a missing stage end with 2, a failure while building or writing with 1.
int runWorld(const std::vector<std::string>& args) {
    sim::StageOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!o.read(args, i)) {
            return refuse(args[i]);
        }
    }
    const int stage = o.stage;
    const long minutes = o.minutes;
    const std::string& csvPath = o.csvPath;
    // A negative value marks an option that was not given. --minutes 0 is allowed and prints the
    // starting population alone.
    if (stage < 0 || minutes < 0) {
        std::fprintf(stderr, "verdania-sim: world needs --stage N and --minutes M\n");
        return 2;
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    // The search paths must be set before the check below, which looks for the stage's files in
    // the resource folders.
    files->setSearchPaths(resourceRoots(o.roots));
    files->setSearchResolutionsOrder({"imageHD"});
    if (!Verdania::CLoadStage::HasStageFiles(stage)) {
        std::fprintf(stderr, "verdania-sim: stage %d has neither %s nor %s in the resource folders\n", stage,
                     Verdania::CLoadStage::EnemyFileName(stage).c_str(),
                     Verdania::CLoadStage::InitialPositionFileName(stage).c_str());
        return 2;
    }
    sim::CensusCsv csv;
    // Opened before the world is built, so a path that can't be written ends the command at once
    // and not after a long run.
    if (!csv.open(csvPath)) {
        return 1;
    }

    ScratchSaveFolder saveFolder;
    startWorldInputs(o.seeded, o.seed, o.hour, o.wday);
    eng::RecordingAudioEngine* sounds = sim::startHeadlessDevice(o.roots);
    eng::Director* director = eng::Director::getInstance();

    Verdania::CStageRun::StartUp();
    // The power goes into the save data before Begin(), so the stage is built on a save that
    // already holds it.
    Verdania::CSaveData::SetMoriPow(o.power);
    Verdania::CStageRun run;
    if (!run.Begin(stage)) {
        std::fprintf(stderr, "verdania-sim: the world of stage %d could not be built\n", stage);
        return 1;
    }

    std::printf("%s\n", censusHeader(false).c_str());
    // Row 0 is the population as the stage sets it up, before any frame. The table and the CSV
    // both start with it, so a run of M minutes has M + 1 rows.
    std::printf("%s\n", censusRow(0, run.TakeCensus(), false).c_str());
    csv.start(run.TakeCensus());
    // Started after the world is built, so loading doesn't count towards the ticks per second. The
    // censuses and printing in the loop do.
    const auto started = std::chrono::steady_clock::now();
    // The most of each species row seen at once at a minute's end: what a "grow N of ..." goal asks for.
    std::array<int, 50> mostAtOnce = run.TakeSpeciesCensus();
    for (long minute = 1; minute <= minutes; ++minute) {
        for (int frame = 0; frame < Verdania::CStageRun::kFramesPerMinute; ++frame) {
            run.StepFrame();
        }
        // Nobody listens to the sounds; the recording is dropped so a long run stays small.
        sounds->clearCalls();
        const Verdania::CStageRun::Census counts = run.TakeCensus();
        const std::array<int, 50> rows = run.TakeSpeciesCensus();
        // Keeps each row's highest count. A row that stands at 3, 8 and 5 at three minutes' ends
        // is reported as 8, even though the final census shows 5.
        for (size_t r = 0; r < rows.size(); ++r) {
            mostAtOnce[r] = std::max(mostAtOnce[r], rows[r]);
        }
        std::printf("%s\n", censusRow(minute, counts, false).c_str());
        csv.row(minute, counts);
    }
    // Read before the CSV is closed, so that finishing the file doesn't slow the reported speed.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The outcome is held back until the end, so a failed write still leaves the full results on
    // the terminal before the command returns 1.
    const bool written = csv.close();

    const Verdania::CStageRun::Census counts = run.TakeCensus();
    const auto& names = Verdania::CStageRun::ColumnNames();
    std::string final = "final:";
    for (size_t i = 0; i < counts.size(); ++i) {
        // counts[i] belongs to names[i], so the two lists must keep the same order and length.
        final += std::string(i == 0 ? " " : ", ") + names[i] + " " + std::to_string(counts[i]);
    }
    std::printf("%s\n", final.c_str());
    // Each row by the name its page in the book carries.
    std::string species = "species rows, most at once:";
    for (size_t r = 0; r < mostAtOnce.size(); ++r) {
        // Species that did not appear at any minute's end are left out of the line.
        if (mostAtOnce[r] > 0) {
            // Each entry ends in a digit, so a colon at the end means nothing has been added yet
            // and no comma is due.
            species += std::string(species.back() == ':' ? " " : ", ") +
                       sim::speciesName(static_cast<int>(r)) + " " + std::to_string(mostAtOnce[r]);
        }
    }
    std::printf("%s\n", species.c_str());
    // A run of 0 minutes can measure no time at all; the test avoids dividing by it and prints 0.
    std::printf("ticks: %ld in %.3f s, %.0f ticks/s\n", run.GetFrames(), seconds,
                seconds > 0.0 ? static_cast<double>(run.GetFrames()) / seconds : 0.0);
    // Two runs with the same options can be compared by this one line. It is padded to 16 hex
    // digits and taken before End(), while the world still stands.
    std::printf("hash: %016llx\n", static_cast<unsigned long long>(run.StateHash()));
    // Taken down from the inside out: the stage's world first, then the director, then the shared
    // game helper.
    run.End();
    director->reset();
    Verdania::ReleasemUtil();
    if (!written) {
        std::fprintf(stderr, "verdania-sim: writing '%s' failed\n", csvPath.c_str());
        return 1;
    }
    return 0;
}

// One row of the command table. `run` gets the arguments without the command's name and returns
// the exit code. `options` is printed as it stands after the summary, so each of its lines needs
// its own newline.
struct Command {
    const char* name;
    std::function<int(const std::vector<std::string>&)> run;
    const char* summary;
    const char* options;
};

// New subcommands go here; the first one is the default when no name is given.
const std::vector<Command>& commands() {
    // Built at the first call and kept until the program ends, so the pointer main() takes into it
    // stays valid. The list is constant, as growing it could move its entries.
    static const std::vector<Command> list = {
        {"app", runApp,
         "launch the game as a device would and step it, printing each change of the screen flow",
         "  --frames N         frames to step (default 60)\n"
         "  --seed S           seed the random generator (default: its unseeded sequence)\n"
         "  --clock H,W        the local clock: hour 0-23, weekday 0 (Sunday)-6 (default 12,0)\n"
         "  --resources DIR    a resource folder to search (repeatable)\n"},
        {"engine", runEngine, "step an empty scene to show the engine is up",
         "  --frames N         frames to step (default 60)\n"},
        {"world", runWorld, "run a stage's world with no player and no screens; population per minute, hash",
         "  --stage N          the stage (required)\n"
         "  --minutes M        game minutes to run (required)\n"
         "  --seed S           seed the random generator (default: its unseeded sequence)\n"
         "  --hour H           local hour 0-23 (default 12)\n"
         "  --weekday D        local weekday 0 (Sunday)-6 (default 0)\n"
         "  --power P          forest power to start from (default 0, a fresh save)\n"
         "  --csv FILE         also write the population table as CSV\n"
         "  --resources DIR    a resource folder to search (repeatable)\n"},
        {"judge", sim::runJudge,
         "play a stage on the real mission screen and report whether it is cleared or failed",
         "  --stage N          the stage (required)\n"
         "  --seed S           seed the random generator (default: its unseeded sequence)\n"
         "  --minutes M        game minutes at most (default: the stage's clock + 3, at least 10)\n"
         "  --power P          forest power to start from (default 0)\n"
         "  --player none|bot  nobody (only the opening dialogs are tapped) or the scripted player\n"
         "  --rate R           the scripted player's most actions a second (default 2)\n"
         "  --strategy FILE    the scripted player's strategy (default strategy/stageNN.txt, else\n"
         "                     strategy/default.txt, on the resource folders)\n"
         "  --csv FILE         write the population at every game minute as CSV\n"
         "  --record FILE      write every touch as a touch record\n"
         "  --draw             draw every frame as a device does (slower; the same game)\n"
         "  --hour H, --weekday D, --resources DIR   as for world\n"
         "The last line is always 'result: cleared|failed|open at MM:SS'.\n"},
        {"replay", sim::runReplay,
         "play a touch record again (desktop --record: the whole game; judge --record: its stage)",
         "  FILE               the touch record\n"
         "  --frames N         frames to play (default: the record's own length)\n"
         "  --resources DIR    a resource folder to search (repeatable)\n"
         "Prints each stage's end ('stage N: cleared at MM:SS'), the frames played and the state hash.\n"},
        {"sweep", sim::runSweep,
         "judge every stage over several seeds, nobody and the scripted player, in parallel processes",
         "  --seeds K          seeds 1..K (default 3)\n"
         "  --jobs J           judges at once (default: the machine's cores)\n"
         "  --player none|bot|both   who plays (default both)\n"
         "  --power-profile zero|carried|FILE   forest power each stage starts at: 0, what a player carries\n"
         "                     in from the earlier stages (default; a first pass of the scripted player\n"
         "                     measures it), or a table of 'STAGE POWER' lines\n"
         "  --stages LIST      only these stages, e.g. 1,7,50 (default: 1-50, 53-55, 57)\n"
         "  --docs DIR         where balance.md, balance-sweep.csv, balance/stageNN.png and the\n"
         "                     effort chart balance/effort.png go (default: the repository's docs/)\n"
         "  --resources DIR    a resource folder the judges search (repeatable)\n"
         "Rewrites the stage table of DIR/balance.md between its sweep markers, keeping the rest.\n"},
    };
    return list;
}

// The caller picks the stream: standard output when help was asked for, standard error after an
// unknown command. The names come from the command table, so a new entry shows up here by itself.
void printUsage(FILE* out) {
    std::fprintf(out, "Usage: verdania-sim [COMMAND] [options]   (COMMAND --help for its options)\n"
                      "Verdania without a window: balance runs, determinism checks and soak tests.\n\n");
    for (const Command& c : commands()) {
        std::fprintf(out, "  %-8s %s\n", c.name, c.summary);
    }
    std::fprintf(out, "\nWith no command, 'app' runs.\n");
}

// Looks at every argument, not just the first, so "world --stage 3 --help" shows the help for
// world and runs nothing.
bool asksForHelp(const std::vector<std::string>& args) {
    return std::find_if(args.begin(), args.end(),
                        [](const std::string& a) { return a == "--help" || a == "-h"; }) != args.end();
}

} // namespace

int main(int argc, char** argv) {
    // Leaves out argv[0], the program's own name.
    std::vector<std::string> args(argv + 1, argv + argc);
    const Command* command = nullptr;
    // A first argument that starts with a dash is an option and not a command, so "--frames 10" on
    // its own is passed to the default command.
    if (!args.empty() && args.front().rfind("-", 0) != 0) {
        for (const Command& c : commands()) {
            if (args.front() == c.name) {
                command = &c;
            }
        }
        if (command == nullptr) {
            std::fprintf(stderr, "verdania-sim: unknown command '%s'\n", args.front().c_str());
            printUsage(stderr);
            return 2;
        }
        // The runners refuse any argument they don't know, so the command's name has to go before
        // they see the list.
        args.erase(args.begin());
    }
    // Checked while `command` may still be null, which is how a plain --help gets the general
    // usage and not the options of the default command.
    if (asksForHelp(args)) {
        if (command == nullptr) {
            printUsage(stdout);
        } else {
            std::printf("Usage: verdania-sim %s [options]\n%s.\n\n%s", command->name, command->summary,
                        command->options);
        }
        return 0;
    }
    // Filled in after the help check for the reason given there; from here on the pointer is set.
    if (command == nullptr) {
        command = &commands().front();
    }
    // The game's running commentary (every tap, every withering Shrub, every file read) stays off the
    // terminal, where the tables and result lines are read; its warnings still reach it.
    eng::setLogTerminalLevel(eng::LogLevel::Warning);
    // The runner's return value becomes the exit code of the process: 0 for success, other values
    // for a failure or wrong use.
    return command->run(args);
}
