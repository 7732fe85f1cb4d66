// Loading, checking and writing the two save files, and the progress rules (clamps, never-lowering
// unlocks) the rest of the game goes through.
#include "game/data/CSaveData.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string_view>

namespace Verdania {

namespace {

constexpr const char* kSumKey = "sumcheck_key";
constexpr const char* kAshuKey = "ashu_key";
constexpr const char* kLanguageKey = "language_key";
constexpr const char* kMoriPowKey = "moripower_key";
constexpr const char* kChanpaignKey = "chanpaign_key";
constexpr const char* kStageKey = "stage_key";
// Added later, so older files without them still load: which save is newer, and a digest over every
// other entry that an edit keeping the plain sum (two digits traded) still changes.
constexpr const char* kGenerationKey = "generation_key";
constexpr const char* kDigestKey = "digest_key";

// The keys that carry progress; a dictionary holding none of them is no save at all.
constexpr const char* kProgressKeys[] = {kAshuKey, kLanguageKey, kMoriPowKey, kChanpaignKey, kStageKey};

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every number is stored as a "%d" string. Anything else (another element type, text that is not a
// whole number, a number beyond the int range) is reported and reads as 0, which then fails the
// checksum unless the file has none.
int ReadNumber(const eng::Value& value, const std::string& file, const std::string& what) {
    if (value.getType() == eng::Value::Type::Integer) {
        eng::log("%s: %s holds an integer element instead of a decimal string; using %d", file.c_str(),
                 what.c_str(), value.asInt());
        return value.asInt();
    }
    if (value.getType() != eng::Value::Type::String) {
        eng::log("%s: %s holds %s instead of a decimal string; reading 0", file.c_str(), what.c_str(),
                 value.getDescription().c_str());
        return 0;
    }
    const std::string& text = value.asString();
    std::string_view digits(text);
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t' || digits.front() == '\n')) {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t' || digits.back() == '\n')) {
        digits.remove_suffix(1);
    }
    int number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec == std::errc::result_out_of_range) {
        eng::log("%s: %s \"%s\" is beyond the int range; reading 0", file.c_str(), what.c_str(), text.c_str());
        return 0;
    }
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        eng::log("%s: %s \"%s\" is not a whole number; reading 0", file.c_str(), what.c_str(), text.c_str());
        return 0;
    }
    return number;
}

int ReadKey(const eng::ValueMap& dict, const char* key, const std::string& file) {
    auto it = dict.find(key);
    if (it == dict.end()) {
        eng::log("%s: %s is missing; reading 0", file.c_str(), key);
        return 0;
    }
    return ReadNumber(it->second, file, key);
}

// The checksum is a plain int sum; summing in unsigned arithmetic gives the same wrapped value
// without overflowing a signed int on an edited file.
int WrappedSum(std::initializer_list<int> values, const int* flags, int flagCount) {
    uint32_t sum = 0;
    for (int v : values) {
        sum += static_cast<uint32_t>(v);
    }
    for (int i = 0; i < flagCount; ++i) {
        sum += static_cast<uint32_t>(flags[i]);
    }
    return static_cast<int>(sum);
}

// 64-bit FNV-1a over a canonical walk of the dictionary (sorted keys, each value tagged with its
// type and length), leaving out the digest itself. It guards against damage and casual edits, not
// against someone who recomputes it.
class Digest {
public:
    void FeedText(std::string_view bytes) {
        FeedLength(bytes.size());
        for (unsigned char c : bytes) {
            m_hash = (m_hash ^ c) * 0x100000001b3ull;
        }
    }
    void Feed(const eng::Value& value) {
        FeedTag(static_cast<unsigned char>(value.getType()));
        switch (value.getType()) {
        case eng::Value::Type::Vector:
            FeedLength(value.asValueVector().size());
            for (const eng::Value& element : value.asValueVector()) {
                Feed(element);
            }
            break;
        case eng::Value::Type::Map:
            FeedLength(value.asValueMap().size());
            for (const auto& [key, element] : value.asValueMap()) {
                FeedText(key);
                Feed(element);
            }
            break;
        case eng::Value::Type::Null:
            break;
        default:
            FeedText(value.asString());
            break;
        }
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_hash));
        return text;
    }

private:
    void FeedTag(unsigned char tag) { m_hash = (m_hash ^ tag) * 0x100000001b3ull; }
    void FeedLength(size_t n) {
        for (int i = 0; i < 8; ++i) {
            FeedTag(static_cast<unsigned char>(n >> (8 * i)));
        }
    }
    uint64_t m_hash = 0xcbf29ce484222325ull;
};

std::string DigestOf(const eng::ValueMap& dict) {
    Digest digest;
    for (const auto& [key, value] : dict) {
        if (key != kDigestKey) {
            digest.FeedText(key);
            digest.Feed(value);
        }
    }
    return digest.Hex();
}

eng::ValueVector DefaultFlagStrings() {
    return eng::ValueVector(CSaveData::kSpeciesCount, eng::Value("0"));
}

// Values that the rest of the game indexes with or adds to: an accepted file may still hold them out
// of range (a file without a checksum is taken whatever it holds).
void RepairAcceptedValues(const std::string& file) {
    if (CSaveData::miLanguageSetting < 0 || CSaveData::miLanguageSetting > 2) {
        int device = CSaveData::DeviceLanguage();
        eng::log("%s: language %d is not 0, 1 or 2; using %d", file.c_str(), CSaveData::miLanguageSetting,
                 device);
        CSaveData::miLanguageSetting = device;
    }
    if (CSaveData::miMoriPow < 0 || CSaveData::miMoriPow > CSaveData::kMaxMoriPow) {
        eng::log("%s: forest power %d is outside 0-%d; clamped", file.c_str(), CSaveData::miMoriPow,
                 CSaveData::kMaxMoriPow);
        CSaveData::SetMoriPow(CSaveData::miMoriPow);
    }
}

} // namespace

void CSaveData::SetDefaults() {
    miSaveGeneration = 0;
    for (int& flag : miUnlockefAshu_int) {
        flag = 0;
    }
    miUnlockedAshu = DefaultFlagStrings();
    miUnlockedStages = 1;
    miUnlockedChanpaignStages = 1;
    miMoriPow = 0;
    miLanguageSetting = DeviceLanguage();
}

int CSaveData::DeviceLanguage() {
    // The first set variable decides, as the C library's message catalogues do.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            const std::string_view code = std::string_view(value).substr(0, 2);
            return code == "ja" ? 0 : code == "fr" ? 2 : 1;
        }
    }
    return 1;
}

std::string CSaveData::SaveFilePath(bool backup) {
    std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    if (folder.empty()) {
        return folder;
    }
    return folder + (backup ? kBackupFileName : kMainFileName);
}

int CSaveData::CurrentChecksum() {
    return WrappedSum({miLanguageSetting, miMoriPow, miUnlockedChanpaignStages, miUnlockedStages},
                      miUnlockefAshu_int, kSpeciesCount);
}

bool CSaveData::LoadDataFromPath(const std::string& path) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (path.empty() || !files->isFileExist(path)) {
        return false;
    }
    const std::string file = BaseName(path);
    std::string text;
    if (!files->getContents(path, text)) {
        return false;
    }
    // A file that is not a property-list dictionary is damaged, not a save without a checksum:
    // taking it would wipe the progress the other file still holds.
    eng::Value root = eng::PropertyList::readFromString(text, file);
    if (root.getType() != eng::Value::Type::Map) {
        eng::log("%s: not a save dictionary; rejected", file.c_str());
        return false;
    }
    const eng::ValueMap& dict = root.asValueMap();
    bool holdsProgress = false;
    for (const char* key : kProgressKeys) {
        holdsProgress = holdsProgress || dict.count(key) != 0;
    }
    if (!holdsProgress) {
        // An empty dictionary sums to its own checksum of 0; taking it as an all-zero save would let
        // the repair save that follows overwrite the good other file.
        eng::log("%s: holds none of the save keys; rejected", file.c_str());
        return false;
    }
    auto generation = dict.find(kGenerationKey);
    miSaveGeneration = generation == dict.end() ? 0 : ReadNumber(generation->second, file, kGenerationKey);

    int stored = 0;
    auto sum = dict.find(kSumKey);
    bool hasSum = sum != dict.end();
    if (hasSum) {
        eng::logInfo("sumObj != nullptr");
        stored = ReadNumber(sum->second, file, kSumKey);
    }

    const eng::ValueVector* flags = nullptr;
    auto ashu = dict.find(kAshuKey);
    if (ashu == dict.end()) {
        eng::log("%s: %s is missing; no species flags read", file.c_str(), kAshuKey);
    } else if (ashu->second.getType() != eng::Value::Type::Vector) {
        eng::log("%s: %s holds %s instead of an array; no species flags read", file.c_str(), kAshuKey,
                 ashu->second.getDescription().c_str());
    } else {
        flags = &ashu->second.asValueVector();
        miUnlockedAshu = *flags;
    }

    miLanguageSetting = ReadKey(dict, kLanguageKey, file);
    miMoriPow = ReadKey(dict, kMoriPowKey, file);
    miUnlockedChanpaignStages = ReadKey(dict, kChanpaignKey, file);
    miUnlockedStages = ReadKey(dict, kStageKey, file);

    int count = 0;
    if (flags != nullptr) {
        if (flags->size() != static_cast<size_t>(kSpeciesCount)) {
            eng::log("%s: %s holds %zu species flags instead of %d", file.c_str(), kAshuKey, flags->size(),
                     kSpeciesCount);
        }
        for (; count < kSpeciesCount && count < static_cast<int>(flags->size()); ++count) {
            miUnlockefAshu_int[count] = ReadNumber((*flags)[static_cast<size_t>(count)], file,
                                                   std::string(kAshuKey) + "[" + std::to_string(count) + "]");
        }
    }
    int computed =
        WrappedSum({miLanguageSetting, miMoriPow, miUnlockedChanpaignStages, miUnlockedStages}, miUnlockefAshu_int,
                   count);

    eng::logInfo("LoadData_GetSum = %d", stored);
    eng::logInfo("LoadData_frmSum = %d", computed);
    if (stored != computed && hasSum) {
        eng::log("%s: checksum %d does not match the values (%d); rejected", file.c_str(), stored, computed);
        return false;
    }
    auto digest = dict.find(kDigestKey);
    if (digest != dict.end() && digest->second.asString() != DigestOf(dict)) {
        eng::log("%s: digest %s does not match the contents (%s); rejected", file.c_str(),
                 digest->second.asString().c_str(), DigestOf(dict).c_str());
        return false;
    }
    if (stored != computed) {
        eng::logInfo("SumObj=NULL____Return true");
    }
    return true;
}

CSaveData::Progress CSaveData::Progress::Current() {
    Progress p;
    p.miMoriPow = CSaveData::miMoriPow;
    p.miLanguageSetting = CSaveData::miLanguageSetting;
    p.miUnlockedChanpaignStages = CSaveData::miUnlockedChanpaignStages;
    p.miUnlockedStages = CSaveData::miUnlockedStages;
    std::copy(std::begin(CSaveData::miUnlockefAshu_int), std::end(CSaveData::miUnlockefAshu_int),
              std::begin(p.miUnlockefAshu_int));
    p.miUnlockedAshu = CSaveData::miUnlockedAshu;
    p.miSaveGeneration = CSaveData::miSaveGeneration;
    return p;
}

void CSaveData::Progress::Restore() const {
    CSaveData::miMoriPow = miMoriPow;
    CSaveData::miLanguageSetting = miLanguageSetting;
    CSaveData::miUnlockedChanpaignStages = miUnlockedChanpaignStages;
    CSaveData::miUnlockedStages = miUnlockedStages;
    std::copy(std::begin(miUnlockefAshu_int), std::end(miUnlockefAshu_int),
              std::begin(CSaveData::miUnlockefAshu_int));
    CSaveData::miUnlockedAshu = miUnlockedAshu;
    CSaveData::miSaveGeneration = miSaveGeneration;
}

void CSaveData::LoadSaveData() {
    // Both files are read: a save whose main write failed lives on in the backup alone, and the newer
    // of two good files is the player's progress. A tie (or two files from before the generation
    // count) goes to the main file.
    SetDefaults();
    const bool mainGood = LoadDataFromPath(SaveFilePath(false));
    const Progress main = Progress::Current();
    // A rejected main file must not leave its values behind in what the backup does not overwrite.
    SetDefaults();
    const bool backupGood = LoadDataFromPath(SaveFilePath(true));
    const Progress backup = Progress::Current();

    if (mainGood && (!backupGood || main.miSaveGeneration >= backup.miSaveGeneration)) {
        main.Restore();
        RepairAcceptedValues(kMainFileName);
    } else if (backupGood) {
        if (mainGood) {
            eng::log("%s: save %d is newer than %s's save %d; loading it", kBackupFileName,
                     backup.miSaveGeneration, kMainFileName, main.miSaveGeneration);
        }
        backup.Restore();
        RepairAcceptedValues(kBackupFileName);
    } else {
        SetDefaults();
    }
}

bool CSaveData::SaveSaveData() {
    if (mbSavingHeld) {
        eng::logInfo("%s: a stage ahead of the unlocked ones is being played; progress not saved",
                     kMainFileName);
        return true;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string main = SaveFilePath(false);
    if (main.empty()) {
        eng::log("%s: no writable folder; progress not saved", kMainFileName);
        ReportFailedSave(std::string(kMainFileName) + ", " + kBackupFileName);
        return false;
    }
    eng::ValueVector flags;
    flags.reserve(kSpeciesCount);
    for (int flag : miUnlockefAshu_int) {
        flags.emplace_back(std::to_string(flag));
    }
    miUnlockedAshu = flags;
    eng::ValueMap dict;
    dict[kSumKey] = eng::Value(std::to_string(CurrentChecksum()));
    dict[kAshuKey] = eng::Value(std::move(flags));
    dict[kLanguageKey] = eng::Value(std::to_string(miLanguageSetting));
    dict[kMoriPowKey] = eng::Value(std::to_string(miMoriPow));
    dict[kChanpaignKey] = eng::Value(std::to_string(miUnlockedChanpaignStages));
    dict[kStageKey] = eng::Value(std::to_string(miUnlockedStages));
    if (miSaveGeneration < std::numeric_limits<int>::max()) {
        ++miSaveGeneration;
    }
    dict[kGenerationKey] = eng::Value(std::to_string(miSaveGeneration));
    dict[kDigestKey] = eng::Value(DigestOf(dict));
    // Main first, then the backup. Each replacement is whole, so a failed write leaves that file as
    // it was; the backup is still written when the main file failed, and loading takes the newer of
    // the good files, so the save survives in one of them.
    const bool mainWritten = files->writeValueMapToFile(dict, main);
    const bool backupWritten = files->writeValueMapToFile(dict, SaveFilePath(true));
    if (mainWritten && backupWritten) {
        return true;
    }
    std::string failed = mainWritten ? kBackupFileName : kMainFileName;
    if (!mainWritten && !backupWritten) {
        failed += std::string(", ") + kBackupFileName;
    }
    eng::log("save %d: %s not written%s", miSaveGeneration, failed.c_str(),
             mainWritten || backupWritten ? "; the other file holds the save" : "; progress not saved");
    ReportFailedSave(failed);
    return mainWritten || backupWritten;
}

void CSaveData::ReportFailedSave(const std::string& files) {
    msFailedSaveFiles = files;
}

std::string CSaveData::TakeFailedSave() {
    std::string files;
    files.swap(msFailedSaveFiles);
    return files;
}

void CSaveData::SaveBackGround() {
    eng::logInfo("SaveBackGround Start");
    if (NowScene == AllScenes_Mission) {
        eng::logInfo("SaveBackGround_SaveData");
        SaveSaveData();
    }
    eng::logInfo("SaveBackGround End");
}

void CSaveData::SetMoriPow(int v) {
    if (v < 0) {
        miMoriPow = 0;
    } else if (v >= kMaxMoriPow) {
        miMoriPow = kMaxMoriPow;
    } else {
        miMoriPow = v;
    }
}

void CSaveData::AddMoriPower(int a) {
    if (a < 0) {
        return;
    }
    // Compared before adding, so a large amount cannot overflow the int.
    miMoriPow = (a >= kMaxMoriPow - miMoriPow) ? kMaxMoriPow : miMoriPow + a;
}

int CSaveData::GetUnLockedStages() {
    if (miUnlockedStages <= 0) {
        miUnlockedStages = 1;
        SaveSaveData();
    }
    return miUnlockedStages;
}

void CSaveData::SetUnLockedStages(int n) {
    if (n >= miUnlockedStages) {
        miUnlockedStages = n;
    }
}

void CSaveData::SetUnLockedChanpaignStages(int n) {
    if (n >= miUnlockedChanpaignStages) {
        miUnlockedChanpaignStages = n;
    }
}

bool CSaveData::IsStageUnlocked(int stage) {
    if (stage >= 1 && stage <= 50) {
        return stage <= GetUnLockedStages();
    }
    if (stage >= 53 && stage <= 55) {
        return stage <= 53 || stage <= miUnlockedChanpaignStages;
    }
    return stage == 57;
}

bool CSaveData::GetUnLockedAshus(int row) {
    return row >= 0 && row < kSpeciesCount && miUnlockefAshu_int[row] == 1;
}

void CSaveData::SetUnLockedAshus(int row) {
    if (row >= 0 && row < kSpeciesCount) {
        miUnlockefAshu_int[row] = 1;
    }
}

} // namespace Verdania
