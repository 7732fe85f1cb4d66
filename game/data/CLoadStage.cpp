// Reading a stage's schedule and starting units, with every count checked against the lines present.
#include "game/data/CLoadStage.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/data/CDataLine.h"

#include <algorithm>
#include <climits>

namespace Verdania {

namespace {

// Loads a stage's enemy schedule and its starting units from two text files into two groups of
// parallel arrays. Each loader builds the file name from the shared stage number, which must be
// set first, reads the file here and passes the text to its parser. The parser lets EntryLines()
// decide how many lines to take, then scans them one by one. Problems are logged and cost only the
// entries concerned, so a missing or damaged file leaves a stage with fewer entries or none.
std::string ReadStageFile(const std::string& name) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string text;
    std::string path = files->fullPathForFilename(name);
    if (path.empty() || !files->getContents(path, text)) {
        eng::log("%s: stage file missing; the stage has no entries from it", name.c_str());
        return std::string();
    }
    if (CDataLine::SplitLines(text).empty()) {
        eng::log("%s: empty; the stage has no entries from it", name.c_str());
    }
    return text;
}

// Reads the count line and returns how many entry lines to take: never more than the lines that
// follow it, so nothing is sized from an unchecked number.
size_t EntryLines(const std::vector<CDataLine::Line>& lines, const std::string& fileName) {
    // A missing or blank file was already logged by ReadStageFile(), so nothing is logged here;
    // the check also protects lines[0] below.
    if (lines.empty()) {
        return 0;
    }
    double count = 0;
    CDataLine::Result scan = CDataLine::Scan(lines[0].mText, "i", &count);
    if (scan.miCount != 1) {
        eng::log("%s:%d: the count line %s; no entries", fileName.c_str(), lines[0].miNumber,
                 scan.mReason.c_str());
        return 0;
    }
    if (count < 0) {
        eng::log("%s:%d: the count %d is negative; no entries", fileName.c_str(), lines[0].miNumber,
                 static_cast<int>(count));
        return 0;
    }
    // The count line itself is not an entry.
    size_t present = lines.size() - 1;
    if (count > static_cast<double>(present)) {
        eng::log("%s:%d: the count %d exceeds the %zu entry lines present; reading those", fileName.c_str(),
                 lines[0].miNumber, static_cast<int>(count), present);
        return present;
    }
    // With a count of 3 and 5 entry lines, lines[4] is the first one ignored and 2 are reported.
    if (count < static_cast<double>(present)) {
        eng::log("%s:%d: %zu lines after the %d counted entries are ignored", fileName.c_str(),
                 lines[static_cast<size_t>(count) + 1].miNumber, present - static_cast<size_t>(count),
                 static_cast<int>(count));
    }
    return static_cast<size_t>(count);
}

// The files count y down from the top of the 600-point world; worked in 64 bits so an absurd file
// value cannot overflow.
int WorldY(double fileY, bool absolute) {
    // A file value of 0 becomes 600, and 650 becomes -50, or 50 when absolute is set.
    long long y = 600 - static_cast<long long>(fileY);
    if (absolute && y < 0) {
        y = -y;
    }
    // Brings the result back into the int range: a file value of -2147483648 gives 2147484248,
    // which is stored as 2147483647.
    return static_cast<int>(std::clamp<long long>(y, INT_MIN, INT_MAX));
}

// Positions in the files stay within this distance of the play field's origin: far enough for any
// entry from off screen, near enough that no distance or square the units work out can overflow.
constexpr int kPositionLimit = 2000;

bool IsMachineKind(int kind) {
    return (kind >= 100 && kind <= 103) || (kind >= 110 && kind <= 116);
}

bool IsStartingKind(int kind) {
    return (kind >= 30 && kind <= 35) || (kind >= 40 && kind <= 44);
}

// Clamps one value of an entry into lo..hi, logging the field when it had to move.
int Confine(double value, int lo, int hi, const char* field, const std::string& fileName, int lineNumber,
            const char* what) {
    const int v = static_cast<int>(value);
    if (v >= lo && v <= hi) {
        return v;
    }
    const int used = v < lo ? lo : hi;
    eng::log("%s:%d: %s %s %d is %s %d; using %d", fileName.c_str(), lineNumber, what, field, v,
             v < lo ? "below" : "above", used, used);
    return used;
}

} // namespace

CLoadStage* CLoadStage::create() {
    return eng::create<CLoadStage>(&CLoadStage::init);
}

bool CLoadStage::init() {
    return eng::Layer::init();
}

void CLoadStage::LoadMissionData() {
    LoadEnemyData();
    LoadInitialPositionData();
}

std::string CLoadStage::EnemyFileName(int n) {
    return "stage/stage" + std::to_string(n) + ".dat";
}

std::string CLoadStage::InitialPositionFileName(int n) {
    return "stage/stage_s" + std::to_string(n) + ".dat";
}

bool CLoadStage::HasStageFiles(int n) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->isFileExist(EnemyFileName(n)) || files->isFileExist(InitialPositionFileName(n));
}

void CLoadStage::LoadEnemyData() {
    std::string name = EnemyFileName(miStageNum);
    eng::logInfo("%s", name.c_str());
    LoadEnemyDataFromText(ReadStageFile(name), name);
}

void CLoadStage::LoadInitialPositionData() {
    std::string name = InitialPositionFileName(miStageNum);
    // The log names the file without its folder.
    eng::logInfo("%s", name.c_str() + std::string_view("stage/").size());
    LoadInitialPositionDataFromText(ReadStageFile(name), name);
}

void CLoadStage::LoadEnemyDataFromText(std::string_view text, const std::string& fileName) {
    std::vector<CDataLine::Line> lines = CDataLine::SplitLines(text);
    size_t entries = EntryLines(lines, fileName);
    mpEnemyTime.clear();
    mpEnemyX.clear();
    mpEnemyY.clear();
    mpEnemyKind.clear();
    mpEnemySpawned.clear();
    for (size_t i = 0; i < entries; ++i) {
        const CDataLine::Line& line = lines[i + 1];
        double v[4] = {};
        CDataLine::Result scan = CDataLine::Scan(line.mText, "iiii", v);
        if (scan.miCount < 4) {
            // A half-read entry would spawn a machine at a guessed time or place: keep none.
            eng::log("%s:%d: schedule entry %s; skipped", fileName.c_str(), line.miNumber,
                     scan.mReason.c_str());
            continue;
        }
        const int kind = static_cast<int>(v[3]);
        if (!IsMachineKind(kind) && kind != kWarningKind) {
            // Only machines are removed from the machine list; anything else created there would
            // stay behind when it dies and die again every tick.
            eng::log("%s:%d: schedule entry kind %d is %s; skipped", fileName.c_str(), line.miNumber, kind,
                     IsStartingKind(kind) ? "a plant or an animal, not a machine" : "unknown");
            continue;
        }
        const char* what = "schedule entry";
        mpEnemyTime.push_back(Confine(v[0], 0, INT_MAX, "time", fileName, line.miNumber, what));
        mpEnemyX.push_back(
            Confine(v[1], -kPositionLimit, kPositionLimit, "x", fileName, line.miNumber, what));
        mpEnemyY.push_back(WorldY(
            Confine(v[2], -kPositionLimit, kPositionLimit, "y", fileName, line.miNumber, what), false));
        mpEnemyKind.push_back(kind);
        mpEnemySpawned.push_back(0);
    }
    miEnemyCount = static_cast<int>(mpEnemyTime.size());
}

void CLoadStage::LoadInitialPositionDataFromText(std::string_view text, const std::string& fileName) {
    std::vector<CDataLine::Line> lines = CDataLine::SplitLines(text);
    size_t entries = EntryLines(lines, fileName);
    mpInitX.clear();
    mpInitY.clear();
    mpInitKind.clear();
    for (size_t i = 0; i < entries; ++i) {
        const CDataLine::Line& line = lines[i + 1];
        double v[3] = {};
        CDataLine::Result scan = CDataLine::Scan(line.mText, "iii", v);
        if (scan.miCount < 3) {
            eng::log("%s:%d: starting unit %s; skipped", fileName.c_str(), line.miNumber,
                     scan.mReason.c_str());
            continue;
        }
        const int kind = static_cast<int>(v[2]);
        if (!IsStartingKind(kind)) {
            eng::log("%s:%d: starting unit kind %d is %s; skipped", fileName.c_str(), line.miNumber, kind,
                     IsMachineKind(kind) || kind == kWarningKind ? "not a seed or an egg" : "unknown");
            continue;
        }
        const char* what = "starting unit";
        mpInitX.push_back(Confine(v[0], -kPositionLimit, kPositionLimit, "x", fileName, line.miNumber, what));
        mpInitY.push_back(
            WorldY(Confine(v[1], -kPositionLimit, kPositionLimit, "y", fileName, line.miNumber, what), true));
        mpInitKind.push_back(kind);
    }
    miInitCount = static_cast<int>(mpInitX.size());
}

} // namespace Verdania
