// verdania-sim sweep: every stage judged over several seeds, with nobody playing and with the scripted
// player, each run a child process of its own (the game's shared state is one per process) and as
// many at once as asked; the results go into docs/balance.md's stage table, a CSV and one population
// chart per stage.
#include "game/data/UIStringTable.h"
#include "game/play/CMissionEnd.h"
#include "hosts/sim/Commands.h"
#include "hosts/sim/SimSetup.h"
#include "hosts/sim/SweepChart.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

// Turns a list of stages into Run records, has child processes fill them in, and writes every
// result from those same records. Each judge answers through two files in a temporary folder, a
// text report and a census CSV, which the parent reads after reaping it. With the carried profile
// a whole first pass must finish before the second is planned, because its earnings set the second
// pass's starting powers. The string table has to be ready before goals are looked up, and the
// chart fonts are handed back after the last chart. The judges inherit this process's environment
// through the variable declared here.
extern char** environ;

namespace sim {

namespace {

// The career in the order a player meets the stages: the fifty normal ones, the three campaigns,
// then free mode.
std::vector<int> careerStages() {
    std::vector<int> stages;
    for (int s = 1; s <= 50; ++s) {
        stages.push_back(s);
    }
    // The numbers have gaps, so no loop bound can replace this list: 51, 52 and 56 are not career
    // stages. 57 is the free mode that the effort chart leaves out.
    for (int s : {53, 54, 55, 57}) {
        stages.push_back(s);
    }
    return stages;
}

// One judge run, in two halves: plan() fills in what to run and where its files go, and
// readReport() fills in the rest once the child has ended. If the report has no result line,
// `read` stays false.
struct Run {
    int stage = 0;
    int seed = 0;
    std::string player;
    // The forest power handed to the judge with --power. carriedPowers() subtracts it from
    // endPower, so what counts is what the run earned and not what it started with.
    int power = 0;
    std::string output; // the judge's report
    std::string csv;    // its census by minute
    // What the report said.
    bool read = false;
    std::string result; // cleared, failed, open
    std::string at;     // MM:SS
    int actions = 0;
    int endPower = 0;
    std::vector<std::pair<double, double>> machines; // minutes in, out (-1: still there)
};

// Turns a clock into fractional minutes: "02:30" becomes 2 + 30 / 60 = 2.5. Text that doesn't
// parse leaves both parts at 0 and gives 0.0.
double minutesOf(const std::string& clock) {
    int m = 0;
    int s = 0;
    std::sscanf(clock.c_str(), "%d:%d", &m, &s);
    return m + s / 60.0;
}

// Picks out the lines it knows by their opening words and skips the rest, so the judge may print
// more without disturbing the sweep. Changing the wording of one of these lines in the judge means
// changing its pattern here too.
void readReport(Run& run) {
    std::ifstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        char word[16] = {};
        char at[16] = {};
        char out[16] = {};
        int n = 0;
        // The width 15 leaves room for the terminating zero in the 16-byte buffers. Both words
        // must be present for the run to count as read.
        if (std::sscanf(line.c_str(), "result: %15s at %15s", word, at) == 2) {
            run.result = word;
            run.at = at;
            run.read = true;
        } else if (std::sscanf(line.c_str(), "player actions: %d", &n) == 1) {
            run.actions = n;
        } else if (std::sscanf(line.c_str(), "forest power: %d", &n) == 1) {
            run.endPower = n;
        } else if (line.rfind("machine ", 0) == 0) {
            // The search starts at ": in " because the text between "machine " and that point
            // varies in length. For "...: in 03:30, out 05:00" the digit-and-colon sets stop at
            // the comma, giving 3.5 and 5.0.
            const size_t inAt = line.find(": in ");
            if (inAt != std::string::npos &&
                std::sscanf(line.c_str() + inAt, ": in %15[0-9:], out %15[0-9:]", at, out) >= 1) {
                // One converted clock is enough for a machine still standing at the end. The -1
                // then stored is what the chart takes as "still there".
                const bool gone = line.find(", out ") != std::string::npos;
                run.machines.emplace_back(minutesOf(at), gone ? minutesOf(out) : -1.0);
            }
        }
    }
}

// Runs the judges, `jobs` at a time; false when a child could not be started.
bool runAll(std::vector<Run>& runs, int jobs, const std::vector<std::string>& extra) {
    char self[4096];
    // The judges are this same program under another subcommand, so its path is asked of the
    // kernel and doesn't depend on the working directory or on PATH. readlink writes no
    // terminating zero, hence the byte kept free here and the terminator set below.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        std::fprintf(stderr, "verdania-sim: cannot find its own program to run the judges\n");
        return false;
    }
    self[length] = '\0';
    // Maps each live child to its index in `runs`, since children end in no fixed order. An entry
    // leaves the map when its child is reaped, so the map's size is the number of judges at work.
    std::map<pid_t, size_t> running;
    size_t next = 0;
    size_t done = 0;
    while (done < runs.size()) {
        // Tops the pool up to `jobs` before waiting. With 10 runs and 4 jobs, four start at once
        // and then one more after each that ends. `jobs` must be at least 1, or nothing would
        // start and the wait below would have no child.
        while (next < runs.size() && static_cast<int>(running.size()) < jobs) {
            Run& r = runs[next];
            std::vector<std::string> args = {
                self,       "judge",  "--stage", std::to_string(r.stage), "--seed", std::to_string(r.seed),
                "--player", r.player, "--power", std::to_string(r.power), "--csv",  r.csv};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            // argv points into the strings of `args`, so all arguments, the extra ones included,
            // must be in place before this loop. Adding a string afterwards could move them and
            // leave the pointers dangling.
            for (std::string& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            posix_spawn_file_actions_t files;
            posix_spawn_file_actions_init(&files);
            // The child's standard output becomes its report file, emptied first if it exists. Its
            // standard error is dropped so that parallel judges don't write over the progress
            // line.
            posix_spawn_file_actions_addopen(&files, 1, r.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
            pid_t pid = 0;
            const int error = posix_spawn(&pid, self, &files, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&files);
            // posix_spawn returns the error number itself and doesn't report through errno, which
            // is why strerror gets `error`.
            if (error != 0) {
                std::fprintf(stderr, "verdania-sim: cannot start a judge: %s\n", std::strerror(error));
                return false;
            }
            running.emplace(pid, next++);
        }
        int status = 0;
        // Waits for whichever child ends first, so a long stage doesn't hold back the free places
        // in the pool.
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            // A signal interrupted the wait and no child was reaped, so the loop simply waits
            // again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        const auto it = running.find(pid);
        // A child that this pool didn't start is not counted, as `done` must match the runs alone.
        if (it == running.end()) {
            continue;
        }
        Run& r = runs[it->second];
        // The report is complete by now because its writer has exited. The exit status is not
        // looked at: a run is judged by whether its report has a result line.
        readReport(r);
        running.erase(it);
        ++done;
        std::fprintf(stderr, "\rverdania-sim: %zu of %zu runs judged", done, runs.size());
    }
    std::fprintf(stderr, "\n");
    return true;
}

// The stage's goal as its briefing states it (the line after "[Victory Conditions]").
std::string goalOf(int stage) {
    // Joins the gaps in the stage numbers to one unbroken stretch of string ids: stage 50 gives
    // 173, 53 gives 174, 55 gives 176 and 57 gives 177.
    const int id = stage <= 50 ? 123 + stage : stage <= 55 ? 121 + stage : 120 + stage;
    std::istringstream text(Verdania::UIStringTable::Get(id));
    std::string line;
    // The first line read is the heading and is overwritten by the second, which is the goal. Its
    // closing full stop goes, as the text is used in a table cell and inside a chart heading.
    std::getline(text, line);
    std::getline(text, line);
    if (!line.empty() && line.back() == '.') {
        line.pop_back();
    }
    return line;
}

// Takes its own copy because it sorts. {4, 10, 7} gives 7, and an even count averages the middle
// two, so {4, 10} also gives 7. An empty list gives 0.0.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The scripted player's effort on one stage: how many of its runs cleared, and the medians of the
// cleared ones' actions and clear times.
StageEffort effortOf(int stage, const std::vector<Run>& runs) {
    StageEffort effort;
    effort.stage = stage;
    std::vector<double> actions;
    std::vector<double> minutes;
    for (const Run& r : runs) {
        if (r.stage != stage || r.player != "bot") {
            continue;
        }
        // Counts every run of the scripted player, the unreadable ones too, so "2 of 3" is
        // measured against all seeds asked for.
        ++effort.seeds;
        if (r.read && r.result == "cleared") {
            ++effort.cleared;
            actions.push_back(r.actions);
            minutes.push_back(minutesOf(r.at));
        }
    }
    effort.actions = median(actions);
    effort.minutes = median(minutes);
    return effort;
}

// One run as it appears in a table cell: "cleared 03:25", "failed 05:00", plain "open", or "?"
// when there was no result line. An open run shows no time because nothing was decided at it.
std::string cell(const Run& r) {
    if (!r.read) {
        return "?";
    }
    return r.result == "open" ? "open" : r.result + " " + r.at;
}

// The power a player carries into each stage: the sum of what the scripted player's runs earned in
// every stage before it (the median over the seeds), the stages played once each in career order.
std::map<int, int> carriedPowers(const std::vector<Run>& firstPass) {
    std::map<int, std::vector<int>> gains;
    for (const Run& r : firstPass) {
        // A run that ended with less power than it began with counts as earning nothing, so the
        // carried total can't fall from one stage to the next.
        gains[r.stage].push_back(std::max(0, r.endPower - r.power));
    }
    std::map<int, int> powers;
    long total = 0;
    for (int stage : careerStages()) {
        // The stage's power is noted before its own gain is added. With gains of 120 on stage 1
        // and 80 on stage 2, stages 1, 2 and 3 start at 0, 120 and 200. The cap is the same upper
        // limit readPowerTable() accepts.
        powers[stage] = static_cast<int>(std::min<long>(total, 9999999));
        std::vector<int>& g = gains[stage];
        if (!g.empty()) {
            std::sort(g.begin(), g.end());
            // With an even count this takes the upper of the middle two, {100, 200} giving 200, so
            // the power stays a whole number that some run really earned.
            total += g[g.size() / 2];
        }
    }
    return powers;
}

// Reads lines such as "7 1500" into `powers`. Empty lines and lines starting with '#' are passed
// over, and a stage listed twice keeps its last value. The first bad line ends the reading with
// false, which the caller turns into exit code 2.
bool readPowerTable(const std::string& path, std::map<int, int>& powers) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "verdania-sim: cannot read the power table '%s'\n", path.c_str());
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts skipped lines as well, so the number in the error message matches the one an
        // editor shows.
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        int stage = 0;
        int power = 0;
        if (std::sscanf(line.c_str(), "%d %d", &stage, &power) != 2 || power < 0 || power > 9999999) {
            std::fprintf(stderr, "verdania-sim: %s:%d: expected \"STAGE POWER\"\n", path.c_str(), number);
            return false;
        }
        powers[stage] = power;
    }
    return true;
}

// Swaps the text between the two markers for `section` and leaves the rest of the file as it was.
// The section must end with a newline, because the end marker follows it directly.
void replaceSection(const std::string& path, const std::string& section) {
    const std::string begin = "<!-- stage sweep: begin (written by verdania-sim sweep) -->";
    const std::string end = "<!-- stage sweep: end -->";
    std::string text;
    {
        // The inner scope closes the reader before the same path is opened for writing, which
        // empties the file.
        std::ifstream in(path);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    const size_t a = text.find(begin);
    const size_t b = text.find(end);
    const std::string block = begin + "\n" + section + end;
    // Both markers must be there in the right order. The replaced stretch includes them and the
    // block brings them back, so the next sweep finds its place again.
    if (a != std::string::npos && b != std::string::npos && b > a) {
        text.replace(a, b + end.size() - a, block);
    } else {
        // Without a marker pair, as in a new file, the block goes at the end behind a blank line:
        // one newline is added if the text already ends in one, otherwise two.
        text += (text.empty() || text.back() == '\n' ? "\n" : "\n\n") + block + "\n";
    }
    std::ofstream(path) << text;
}

} // namespace

// Returns 0 when the tables are written, 1 when a folder or a judge fails and 2 for an unusable
// power table; a bad option returns what refuse() gives.
int runSweep(const std::vector<std::string>& args) {
    int seeds = 3;
    // hardware_concurrency() may return 0 when the count is unknown, and the pool needs at least
    // one place.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string player = "both";
    std::string profile = "carried";
    std::string docs = std::string(VERDANIA_SIM_AUTHORED_ASSETS) + "/../docs";
    std::vector<int> stages = careerStages();
    std::vector<std::string> extra;
    for (size_t i = 0; i < args.size(); ++i) {
        // An option that lacks its value, or whose value is out of range, falls through the chain
        // to the last branch and is refused by name.
        const bool hasValue = i + 1 < args.size();
        const std::string_view value = hasValue ? std::string_view(args[i + 1]) : std::string_view();
        if (args[i] == "--seeds" && hasValue && parseBounded(value, 100, seeds) && seeds > 0) {
            ++i;
        } else if (args[i] == "--jobs" && hasValue && parseBounded(value, 256, jobs) && jobs > 0) {
            ++i;
        } else if (args[i] == "--player" && hasValue &&
                   (value == "none" || value == "bot" || value == "both")) {
            player = args[++i];
        } else if (args[i] == "--power-profile" && hasValue) {
            profile = args[++i];
        } else if (args[i] == "--docs" && hasValue) {
            docs = args[++i];
        } else if (args[i] == "--stages" && hasValue) {
            // The list replaces the default career, and the table later follows the order given
            // here.
            stages.clear();
            std::istringstream list(args[++i]);
            for (std::string s; std::getline(list, s, ',');) {
                int stage = 0;
                if (!parseBounded(s, 59, stage) || stage < 1) {
                    return refuse("--stages");
                }
                stages.push_back(stage);
            }
        } else if (args[i] == "--resources" && hasValue) {
            // Passed on untouched to every judge by runAll(), since the judges are the ones that
            // search these folders.
            extra.push_back("--resources");
            extra.push_back(args[++i]);
        } else {
            return refuse(args[i]);
        }
    }
    std::error_code error;
    // The process id in the name keeps two sweeps running at the same time from overwriting each
    // other's reports.
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("verdania-sweep-" + std::to_string(getpid()));
    std::filesystem::create_directories(work, error);
    std::filesystem::create_directories(std::filesystem::path(docs) / "balance", error);
    if (error) {
        std::fprintf(stderr, "verdania-sim: cannot make '%s/balance': %s\n", docs.c_str(),
                     error.message().c_str());
        return 1;
    }
    // Builds the runs for one pass, ordered by stage, then player, then seed. The table cells and
    // chart panels come out in this same order, so nobody's runs stand before the scripted
    // player's. It reads `stages` through a reference and so uses the list as it is at the time of
    // the call.
    const auto plan = [&](const std::vector<std::string>& players, const std::map<int, int>& powers,
                          const char* pass) {
        std::vector<Run> runs;
        for (int stage : stages) {
            for (const std::string& p : players) {
                for (int seed = 1; seed <= seeds; ++seed) {
                    Run r;
                    r.stage = stage;
                    r.seed = seed;
                    r.player = p;
                    const auto it = powers.find(stage);
                    // A stage missing from the powers starts at 0. An empty map therefore makes a
                    // whole pass start from nothing.
                    r.power = it != powers.end() ? it->second : 0;
                    // The pass name keeps the two passes' files apart: "gain-7-bot-1.txt" and
                    // "judge-7-bot-1.txt" can lie in the same folder.
                    const std::string name = std::string(pass) + "-" + std::to_string(stage) + "-" + p + "-" +
                                             std::to_string(seed);
                    r.output = (work / (name + ".txt")).string();
                    r.csv = (work / (name + ".csv")).string();
                    runs.push_back(r);
                }
            }
        }
        return runs;
    };

    std::map<int, int> powers;
    std::string powerNote;
    if (profile == "zero") {
        powerNote = "Every stage starts at forest power 0, as on a fresh save.";
    } else if (profile == "carried") {
        // First the scripted player at power 0 in every stage of the career, for what each earns.
        std::vector<int> all = stages;
        // The first pass needs the full career even for a short list: with --stages 7, the power
        // carried into stage 7 comes from stages 1 to 6. The asked-for list is put back before the
        // second pass is planned.
        stages = careerStages();
        std::vector<Run> first = plan({"bot"}, {}, "gain");
        stages = all;
        if (!runAll(first, jobs, extra)) {
            return 1;
        }
        powers = carriedPowers(first);
        powerNote =
            "Each stage starts at the forest power a player carries into it: the sum, over every earlier "
            "stage of the career (1-50, then 53, 54, 55, 57), of what the scripted player's runs of that "
            "stage earned from power 0 (the median over the seeds).";
    } else {
        // Any profile other than the two known words is taken as the path of a table.
        if (!readPowerTable(profile, powers)) {
            return 2;
        }
        powerNote =
            "Each stage starts at the forest power the table " + profile + " gives it (0 where it has none).";
    }

    const std::vector<std::string> players =
        player == "both" ? std::vector<std::string>{"none", "bot"} : std::vector<std::string>{player};
    std::vector<Run> runs = plan(players, powers, "judge");
    if (!runAll(runs, jobs, extra)) {
        return 1;
    }

    // goalOf() reads this table for every row and chart heading, so it is prepared and its
    // language set before the loop.
    Verdania::UIStringTable::Prepare();
    Verdania::UIStringTable::Set_UILanguage(1);
    std::ofstream csv(std::filesystem::path(docs) / "balance-sweep.csv");
    csv << "stage,seed,player,power,result,at,actions,end_power\n";
    std::ostringstream table;
    table
        << "## Stage sweep\n\n"
        << "`verdania-sim sweep --seeds " << seeds << " --player " << player << " --power-profile " << profile
        << "`: every stage judged on the real mission screen (`verdania-sim judge`), with nobody playing and "
           "with the scripted player following assets/strategy/. Seeds 1-"
        << seeds << ", noon on a Sunday. " << powerNote
        << " A time is the play clock when the stage was cleared or failed; open means the judge's time "
           "(the stage clock plus three minutes, at least ten) ran out first. Charts: "
           "docs/balance/stageNN.png "
           "(seed 1). Every run: docs/balance-sweep.csv.\n\n"
        << "| stage | goal | clock | power | no player | bot | bot actions |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (int stage : stages) {
        std::string nobody;
        std::string bot;
        std::string actions;
        int power = 0;
        for (const Run& r : runs) {
            if (r.stage != stage) {
                continue;
            }
            // All runs of a stage share one power, as plan() looks it up by stage, so it doesn't
            // matter which run sets it.
            power = r.power;
            csv << r.stage << "," << r.seed << "," << r.player << "," << r.power << ","
                << (r.read ? r.result : "?") << "," << r.at << "," << r.actions << "," << r.endPower << "\n";
            std::string& into = r.player == "none" ? nobody : bot;
            // The seeds' results are joined in ascending seed order, for example "cleared 03:10 /
            // open / failed 05:00".
            into += (into.empty() ? "" : " / ") + cell(r);
            if (r.player == "bot") {
                actions += (actions.empty() ? "" : " / ") + std::to_string(r.actions);
            }
        }
        const int mark = Verdania::CMissionEnd::StageClock(stage);
        table << "| " << stage << " | " << goalOf(stage) << " | " << (mark > 0 ? clockText(mark) : "-")
              << " | " << power << " | " << (nobody.empty() ? "-" : nobody) << " | "
              << (bot.empty() ? "-" : bot) << " | " << (actions.empty() ? "-" : actions) << " |\n";

        std::vector<PopulationSeries> panels;
        for (const Run& r : runs) {
            if (r.stage != stage || r.seed != 1) {
                continue;
            }
            PopulationSeries series;
            // A census that can't be read costs its panel and nothing else. If no panel is left,
            // the stage gets no chart.
            if (readPopulation(r.csv, series)) {
                series.title =
                    std::string(r.player == "none" ? "nobody playing" : "scripted player") + ": " + cell(r);
                series.machines = r.machines;
                panels.push_back(series);
            }
        }
        char chart[32];
        std::snprintf(chart, sizeof chart, "stage%02d.png", stage);
        if (!panels.empty()) {
            drawPopulationChart((std::filesystem::path(docs) / "balance" / chart).string(),
                                "Stage " + std::to_string(stage) + ": " + goalOf(stage) + " (seed 1, power " +
                                    std::to_string(power) + ")",
                                panels);
        }
    }
    table << "\n";

    // The effort over the career: the scripted player's stages in career order, free mode left out
    // as it has nothing to clear.
    std::vector<StageEffort> efforts;
    // Walks the career and not the asked-for list, so --stages 50,7 is drawn as 7, then 50.
    for (int stage : careerStages()) {
        if (stage == 57 || std::find(stages.begin(), stages.end(), stage) == stages.end()) {
            continue;
        }
        const StageEffort e = effortOf(stage, runs);
        // A sweep with --player none has no scripted runs, which leaves the list empty and drops
        // the whole effort section.
        if (e.seeds > 0) {
            efforts.push_back(e);
        }
    }
    if (!efforts.empty()) {
        drawEffortChart((std::filesystem::path(docs) / "balance" / "effort.png").string(),
                        "The scripted player's effort, stage by stage through the career (" +
                            std::to_string(seeds) + (seeds == 1 ? " seed)" : " seeds)"),
                        efforts);
        table << "### Effort\n\n"
              << "What the scripted player spent on each stage: the medians over the seeds it cleared.\n\n"
              << "![effort](balance/effort.png)\n\n"
              << "| stage | cleared | median actions | median time |\n"
              << "|---|---|---|---|\n";
        char line[96];
        for (const StageEffort& e : efforts) {
            if (e.cleared == 0) {
                std::snprintf(line, sizeof line, "| %d | 0 of %d | - | - |\n", e.stage, e.seeds);
            } else {
                // Rounds to whole seconds before splitting. 02:35 is held as 2.5833... minutes,
                // and cutting the product off could show 02:34; rounding first also means the
                // seconds can't reach 60.
                const int seconds = static_cast<int>(std::lround(e.minutes * 60.0));
                std::snprintf(line, sizeof line, "| %d | %d of %d | %.0f | %02d:%02d |\n", e.stage, e.cleared,
                              e.seeds, e.actions, seconds / 60, seconds % 60);
            }
            table << line;
        }
        table << "\n";
    }
    // The charts' text went through cairo's font caches and fontconfig's: handed back, so a leak check
    // sees none.
    releaseChartFonts();
    replaceSection((std::filesystem::path(docs) / "balance.md").string(), table.str());
    // The reports and censuses are needed up to the last chart, so the folder is removed only
    // here.
    std::filesystem::remove_all(work, error);
    // The same text goes to standard output. Progress went to standard error, so this can be piped
    // without it.
    std::printf("%s", table.str().c_str());
    return 0;
}

} // namespace sim
