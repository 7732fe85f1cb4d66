// File access: resource look-up through the search paths, whole-file reads, the writable folder and
// writes that go through a temporary file so a save is never left half written.
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace eng {

namespace {

// Never change these once saves exist: they name the folder the player's progress lives in.
constexpr const char* kOrganisation = "Verdania";
constexpr const char* kApplication = "Verdania";

// Owns the one instance; pointers handed out by getInstance() dangle once destroyInstance() has
// run.
std::unique_ptr<FileUtils> g_instance;

// An empty path stays empty: adding a slash would turn the working directory into the file system
// root. "image" becomes "image/", and "image/" is returned unchanged.
std::string withTrailingSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') {
        return path;
    }
    return path + '/';
}

// A variable set to nothing counts as unset, so callers move on to their next choice. The pointer
// belongs to the environment, so callers copy it into a string.
const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// HOME wins over the password database, so a user can redirect the folder. The result is "" when
// neither gives one, which appFolder() reports.
std::string homeFolder() {
    if (const char* home = nonEmptyEnv("HOME")) {
        return home;
    }
    struct passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// The game's own folder under an XDG base folder: the override variable when set, else the XDG
// variable, else the given folder below home; created on demand, "" with a log line on failure.
std::string appFolder(const char* overrideVariable, const char* xdgVariable, const char* homeDefault) {
    std::string folder;
    // The override names the final folder itself: the two name folders are not appended, and a
    // relative path is accepted.
    if (const char* overridden = nonEmptyEnv(overrideVariable)) {
        folder = withTrailingSlash(overridden);
    } else {
        std::string base;
        // A relative XDG folder is invalid by the XDG rules and is ignored.
        if (const char* xdg = nonEmptyEnv(xdgVariable); xdg != nullptr && xdg[0] == '/') {
            base = xdg;
        } else {
            std::string home = homeFolder();
            if (home.empty()) {
                log("FileUtils: no folder for the game: neither %s nor a home folder is known", xdgVariable);
                return std::string();
            }
            base = withTrailingSlash(home) + homeDefault;
        }
        // With the XDG variable at "/data" this gives "/data/Verdania/Verdania/".
        folder = withTrailingSlash(base) + kOrganisation + "/" + kApplication + "/";
    }
    // createDirectory() has already logged a failure, so none is logged here.
    return FileUtils::createDirectory(folder) ? folder : std::string();
}

// The rename lives in the folder's own entries: until they reach the disk, a power cut can bring
// back the old file (or none) even though the new content was flushed.
bool syncFolderOf(const std::string& fullPath) {
    size_t slash = fullPath.find_last_of('/');
    // "/a/b.plist" gives "/a" and a bare "b.plist" gives ".". "/b.plist" needs its own case,
    // because cutting at position 0 would leave an empty name that cannot be opened.
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : fullPath.substr(0, slash));
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        log("FileUtils: %s: folder not synced: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = fsync(fd) == 0;
    // close() may overwrite errno, so the reason for a failed fsync is kept first.
    int savedErrno = errno;
    close(fd);
    // A file system that cannot sync a folder (EINVAL) keeps no such promise to break.
    if (!ok && savedErrno != EINVAL) {
        log("FileUtils: %s: folder not synced: %s", fullPath.c_str(), std::strerror(savedErrno));
        return false;
    }
    return true;
}

// Fills "<path>.tmp", pushes it to the disk, renames it over the target and then syncs the folder;
// the order is what protects the old file. Until the rename, every failure leaves the target
// untouched and removes the temporary. A false from the last step means the new content is already
// in place.
bool writeAtomically(const char* bytes, size_t size, const std::string& fullPath) {
    if (fullPath.empty()) {
        log("FileUtils: cannot write a file without a name");
        return false;
    }
    // The temporary sits next to the target so the final rename stays on one file system.
    std::string temporary = fullPath + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        log("FileUtils: %s: cannot write: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    // Empty data skips fwrite, as its pointer may be null, and still produces an empty file.
    bool ok = size == 0 || std::fwrite(bytes, 1, size, file) == size;
    // Each call stands left of "&& ok" so it runs even after an earlier failure; the file must be
    // closed in every case. fflush comes before fsync, which only covers bytes that have already
    // left the stdio buffer.
    ok = std::fflush(file) == 0 && ok;
    // Flushed to the disk before the rename, so a power cut cannot publish an empty file.
    ok = fsync(fileno(file)) == 0 && ok;
    int savedErrno = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        log("FileUtils: %s: write failed: %s", fullPath.c_str(), std::strerror(savedErrno));
        std::remove(temporary.c_str());
        return false;
    }
    // On one file system rename replaces the target in a single step, so a reader sees the old
    // file or the new one, never a mixture.
    if (std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        log("FileUtils: %s: cannot replace: %s", fullPath.c_str(), std::strerror(errno));
        std::remove(temporary.c_str());
        return false;
    }
    return syncFolderOf(fullPath);
}

} // namespace

FileUtils* FileUtils::getInstance() {
    if (!g_instance) {
        // The constructor is private, so std::make_unique could not call it; a member can use new.
        g_instance.reset(new FileUtils());
    }
    return g_instance.get();
}

void FileUtils::destroyInstance() {
    g_instance.reset();
}

FileUtils::FileUtils() {
    reset();
}

void FileUtils::reset() {
    m_resourceRoot.clear();
    m_searchPaths.clear();
    // One plain entry is the minimum: findFullPath() tries names once per resolution folder, so an
    // empty list would find nothing.
    m_resolutionsOrder = {""};
    m_fullPathCache.clear();
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    m_resourceRoot = withTrailingSlash(path);
    // Cached paths were built from the old root. Every setter that changes the root, the search
    // paths or the resolution order clears the cache for the same reason.
    m_fullPathCache.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const std::string& path : paths) {
        m_searchPaths.push_back(withTrailingSlash(path));
    }
    m_fullPathCache.clear();
}

// The first match wins, so a path added at the front shadows files of the same name in later
// paths.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string entry = withTrailingSlash(path);
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), entry);
    } else {
        m_searchPaths.push_back(entry);
    }
    m_fullPathCache.clear();
}

// {"imageHD"} becomes {"imageHD/", ""}. A list that already holds "" keeps its order, so {"",
// "imageHD"} tries the plain name first.
void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
    m_resolutionsOrder.clear();
    bool hasPlain = false;
    for (const std::string& folder : folders) {
        m_resolutionsOrder.push_back(withTrailingSlash(folder));
        hasPlain = hasPlain || folder.empty();
    }
    if (!hasPlain) {
        m_resolutionsOrder.push_back("");
    }
    m_fullPathCache.clear();
}

void FileUtils::addSearchResolutionsOrder(const std::string& folder, bool front) {
    std::string entry = withTrailingSlash(folder);
    if (front) {
        m_resolutionsOrder.insert(m_resolutionsOrder.begin(), entry);
    } else {
        // Before the trailing plain entry, so the folder is tried ahead of the bare name.
        auto plain = m_resolutionsOrder.end();
        // Adding "b" to {"a/", ""} gives {"a/", "b/", ""}. If the last entry is not the plain one,
        // the folder simply goes to the end.
        if (!m_resolutionsOrder.empty() && m_resolutionsOrder.back().empty()) {
            --plain;
        }
        m_resolutionsOrder.insert(plain, entry);
    }
    m_fullPathCache.clear();
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

bool FileUtils::isDirectoryExist(const std::string& path) {
    std::error_code error;
    // The error_code form reports trouble as false instead of throwing.
    return !path.empty() && std::filesystem::is_directory(path, error);
}

bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Success is judged by the folder being there, not by the call's result, so a folder that
    // already existed counts as created.
    if (isDirectoryExist(path)) {
        return true;
    }
    log("FileUtils: %s: cannot create folder: %s", path.c_str(),
        error ? error.message().c_str() : "not a folder");
    return false;
}

// Resolves a name without logging, for both fullPathForFilename() and isFileExist(). Only hits are
// cached, so a file that appears later can still be found. A cached hit is returned without
// looking at the disk again, so whatever adds or removes files must clear the cache.
std::string FileUtils::findFullPath(const std::string& filename) const {
    if (filename.empty()) {
        return std::string();
    }
    std::error_code error;
    if (isAbsolutePath(filename)) {
        return std::filesystem::is_regular_file(filename, error) ? filename : std::string();
    }
    auto cached = m_fullPathCache.find(filename);
    if (cached != m_fullPathCache.end()) {
        return cached->second;
    }
    std::vector<std::string> roots;
    for (const std::string& path : m_searchPaths) {
        roots.push_back(isAbsolutePath(path) ? path : m_resourceRoot + path);
    }
    // The root is added last unless a search path already resolves to it, as "" does. That avoids
    // trying it twice and lets the list place it earlier.
    bool rootListed = false;
    for (const std::string& root : roots) {
        rootListed = rootListed || root == m_resourceRoot;
    }
    if (!rootListed) {
        roots.push_back(m_resourceRoot);
    }
    for (const std::string& root : roots) {
        for (const std::string& resolution : m_resolutionsOrder) {
            // Plain joining works because each folder part is empty or ends in '/': "/game/" +
            // "imageHD/" + "01.png" gives "/game/imageHD/01.png".
            std::string candidate = root + resolution + filename;
            if (std::filesystem::is_regular_file(candidate, error)) {
                m_fullPathCache.emplace(filename, candidate);
                return candidate;
            }
        }
    }
    return std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    std::string fullPath = findFullPath(filename);
    if (fullPath.empty()) {
        log("FileUtils: %s: file not found", filename.empty() ? "(empty name)" : filename.c_str());
    }
    return fullPath;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !findFullPath(filename).empty();
}

bool FileUtils::getContents(const std::string& filename, std::string& out) const {
    // Cleared before anything can fail, so no failure leaves the caller's old text in place.
    out.clear();
    std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (file == nullptr) {
        log("FileUtils: %s: cannot open: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    char buffer[16384];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        out.append(buffer, n);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before fclose.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        log("FileUtils: %s: read failed", fullPath.c_str());
        out.clear();
        return false;
    }
    return true;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string text;
    // The result can be ignored because a failed read leaves the text empty. Callers that must
    // tell an empty file from a failure use getContents().
    getContents(filename, text);
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    getContents(filename, text);
    return text;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
    // A new file may shadow one that a name resolved to earlier, so every cached answer is
    // dropped.
    m_fullPathCache.clear();
    return writeAtomically(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) {
    m_fullPathCache.clear();
    return writeAtomically(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) {
    // A cached name could otherwise keep pointing at the removed file.
    m_fullPathCache.clear();
    if (std::remove(fullPath.c_str()) != 0) {
        log("FileUtils: %s: cannot remove: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// Both paths must lie on the same file system, since rename does not copy data across.
bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) {
    m_fullPathCache.clear();
    if (std::rename(oldFullPath.c_str(), newFullPath.c_str()) != 0) {
        log("FileUtils: %s: cannot rename to %s: %s", oldFullPath.c_str(), newFullPath.c_str(),
            std::strerror(errno));
        return false;
    }
    return true;
}

// The environment is read and the folder created if needed on every call, so a changed variable
// takes effect at once.
std::string FileUtils::getWritablePath() const {
    return appFolder("VERDANIA_WRITABLE_PATH", "XDG_DATA_HOME", ".local/share");
}

std::string FileUtils::getStatePath() const {
    return appFolder("VERDANIA_STATE_PATH", "XDG_STATE_HOME", ".local/state");
}

// PropertyList finds the file through FileUtils in turn, so the search paths apply here too.
ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    return PropertyList::readMapFromFile(filename);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    return PropertyList::readVectorFromFile(filename);
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) {
    return PropertyList::writeToFile(dict, fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& array, const std::string& fullPath) {
    return PropertyList::writeToFile(array, fullPath);
}

} // namespace eng
