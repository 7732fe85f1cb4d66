// Where the game's files live: the resource root and search paths for assets, and the writable
// folder for the save files, with whole-file reads and crash-safe writes.
#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

/// File access for the engine and the game. One instance, reached through getInstance().
/// Resource names ("image/UnitsPacking/01.plist") are looked up in every search path in order,
/// and inside each search path in every resolution folder in order ("imageHD/", then ""); the first
/// existing file wins. Relative search paths are taken below the resource root; the root itself is
/// always searched last. Absolute names are used as they are.
class FileUtils {
public:
    /// The one instance (created on first use).
    static FileUtils* getInstance();
    /// Drops the instance; the next getInstance() starts from the defaults (for tests).
    static void destroyInstance();

    /// Sets the folder relative search paths hang from ("" is the working directory).
    void setDefaultResourceRootPath(const std::string& path);
    /// The resource root, ending in '/' unless empty.
    const std::string& getDefaultResourceRootPath() const { return m_resourceRoot; }
    /// Replaces the search paths (each gets a trailing '/').
    void setSearchPaths(const std::vector<std::string>& paths);
    /// Adds one search path at the end, or at the front when `front` is true.
    void addSearchPath(const std::string& path, bool front = false);
    /// The search paths as set, each ending in '/'.
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    /// Replaces the resolution folders tried inside each search path ("imageHD/"); "" is added last
    /// when missing so a plain name is always tried.
    void setSearchResolutionsOrder(const std::vector<std::string>& folders);
    /// Adds one resolution folder at the end (before the final "") or at the front.
    void addSearchResolutionsOrder(const std::string& folder, bool front = false);
    /// The resolution folders, each ending in '/' except the final "".
    const std::vector<std::string>& getSearchResolutionsOrder() const { return m_resolutionsOrder; }

    /// Full path of an existing file, or "" with one log line naming it when no search finds it.
    std::string fullPathForFilename(const std::string& filename) const;
    /// True when the name resolves to an existing regular file. Never logs.
    bool isFileExist(const std::string& filename) const;
    /// True for a path starting with '/'.
    static bool isAbsolutePath(const std::string& path);
    /// True when the path names an existing folder.
    static bool isDirectoryExist(const std::string& path);
    /// Creates the folder and its parents; true when it exists afterwards (logs on failure).
    static bool createDirectory(const std::string& path);

    /// Reads a whole file into `out`; false with one log line (file, reason) when it cannot be read.
    bool getContents(const std::string& filename, std::string& out) const;
    /// The whole file as bytes; empty with one log line when missing or unreadable.
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    /// The whole file as text; empty with one log line when missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    /// Replaces the file at a full path with `data`, through a temporary file ("<path>.tmp") that is
    /// flushed to the disk, renamed over it, and the folder synced, so a crash or power cut leaves
    /// either the old or the new content. False with one log line on any failure (a full disk, an
    /// unwritable folder, a folder standing where the temporary file goes); the old file is then
    /// as it was, unless only the final folder sync failed (the new content is in place but may
    /// not survive a power cut).
    bool writeStringToFile(const std::string& data, const std::string& fullPath);
    /// Byte form of writeStringToFile.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath);
    /// Deletes the file at a full path; false (and a log line) when it could not be removed.
    bool removeFile(const std::string& fullPath);
    /// Renames (replacing any file at the new path); false with a log line on failure.
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath);

    /// The folder for save files, ending in '/' and created on demand: $VERDANIA_WRITABLE_PATH when
    /// set, else $XDG_DATA_HOME/Verdania/Verdania/, else ~/.local/share/Verdania/Verdania/.
    /// "" with a log line when no home folder is known or the folder cannot be created.
    std::string getWritablePath() const;
    /// The folder for what the game keeps about its runs (the log), ending in '/' and created on
    /// demand: $VERDANIA_STATE_PATH when set, else $XDG_STATE_HOME/Verdania/Verdania/, else
    /// ~/.local/state/Verdania/Verdania/. "" with a log line when it cannot be had.
    std::string getStatePath() const;

    /// The dictionary of a property-list resource; empty with one log line on any failure.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    /// The array of a property-list resource; empty with one log line on any failure.
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    /// Writes the dictionary as a property list to a full path, atomically; false on failure.
    bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath);
    /// Writes the array as a property list to a full path, atomically; false on failure.
    bool writeValueVectorToFile(const ValueVector& array, const std::string& fullPath);

    /// Forgets resolved names, for when files were added or removed behind the engine's back.
    void purgeCachedEntries() { m_fullPathCache.clear(); }
    /// Back to the defaults: empty root, no search paths, resolution order {""}, empty cache.
    void reset();

private:
    FileUtils();
    std::string findFullPath(const std::string& filename) const;

    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::vector<std::string> m_resolutionsOrder;
    // Successful look-ups only: units ask for the same pictures every time one is born.
    mutable std::unordered_map<std::string, std::string> m_fullPathCache;
};

} // namespace eng
