// The global store of named sprite frames: every frame of each loaded sprite sheet, found by the
// names the units compose ("ten01_07.png").
#pragma once

#include "engine/base/Value.h"
#include "engine/textures/SpriteFrame.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

/// Frames by name. Sheets are property lists with a "frames" dictionary (formats 0 to 3) and a
/// "metadata" dictionary whose textureFileName names the picture next to the sheet. A name already
/// in the cache keeps its first frame. The cache holds one reference to each frame.
class SpriteFrameCache {
public:
    /// The one cache (created on first use).
    static SpriteFrameCache* getInstance();
    /// Drops the cache and its references (for tests and shutdown).
    static void destroyInstance();

    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    /// Adds every frame of a sheet resolved through FileUtils. A sheet already loaded is not read
    /// again. A missing or broken sheet or picture adds nothing, logs one line naming the file and
    /// the reason, and returns false.
    bool addSpriteFramesWithFile(const std::string& plist);
    /// Adds every frame of a sheet dictionary cut from `texture`; `sourceName` names the sheet in log
    /// lines. All or nothing, as addSpriteFramesWithFile.
    bool addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture,
                                       const std::string& sourceName);
    /// True when the sheet's frames were added and not removed since.
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    /// Adds one frame under a name, holding a reference (replacing a frame or alias of that name).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// The frame of a name or alias, or nullptr with one log line naming the frame when absent.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// True when a frame of that name or alias is cached. Never logs.
    bool hasSpriteFrame(const std::string& name) const;
    /// Number of frames held (aliases not counted).
    size_t getSpriteFrameCount() const { return m_frames.size(); }
    /// A number that changes whenever a frame or alias is added or dropped (in any instance, so a
    /// recreated cache never repeats one): a table of frames resolved by name stays valid while it holds.
    static uint64_t getGeneration() { return s_generation; }

    /// Drops every frame and alias and forgets which sheets were loaded.
    void removeSpriteFrames();
    /// Drops the frames a sheet added and forgets the sheet.
    void removeSpriteFramesFromFile(const std::string& plist);
    /// Drops one frame (given by name or alias) with its aliases; its sheet counts as not loaded, so
    /// adding the sheet again brings the frame back.
    void removeSpriteFrameByName(const std::string& name);
    /// Drops every frame nobody else holds; their sheets count as not loaded.
    void removeUnusedSpriteFrames();

private:
    struct Entry {
        SpriteFrame* frame;
        std::string sheet; // full path of the sheet that added it, "" when added by hand
    };

    std::string sheetKey(const std::string& plist) const;
    // Adds the frames of a checked sheet; a null texture is loaded from texturePath.
    bool addFrames(const ValueMap& sheet, Texture2D* texture, const std::string& texturePath,
                   const std::string& sourceName, const std::string& sheetKey);
    void forgetFrame(const std::string& name);

    static inline uint64_t s_generation = 0;
    std::map<std::string, Entry> m_frames;
    std::map<std::string, std::string> m_aliases;
    // Sheets whose frames are all in the cache; one frame removed alone lets the sheet be added again.
    std::set<std::string> m_loadedSheets;
};

} // namespace eng
