// Sprite sheets into named frames. Each sheet is checked whole before anything is added, so a
// damaged sheet leaves the cache as it was and the log names what is wrong.
#include "engine/textures/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/textures/GeometryStrings.h"
#include "engine/textures/TextureCache.h"

#include <cmath>
#include <memory>

namespace eng {

namespace {

// Turns sprite sheets into frames that are looked up by name or alias. The reader for the sheet's
// format fills plain records; once the whole sheet has passed, the texture is fetched and a
// SpriteFrame is made for each name still free, stored with the key of its sheet. The frame map
// owns one reference per entry, the alias map leads to frame names, and the set of loaded sheets
// lets a repeated load return at once. These three must change together, which is why removal by
// name, by sheet or for lack of use goes through forgetFrame. Changes to the frames also raise a
// generation counter.
std::unique_ptr<SpriteFrameCache> g_instance;

// One frame as read from a sheet, in pixels. It holds no texture and no reference, so a refused
// sheet is simply discarded with nothing to undo.
struct SheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

// A null value counts as missing, so callers have one case to handle. The pointer leads into dict
// and is valid only while that entry exists.
const Value* findKey(const ValueMap& dict, const char* key) {
    auto found = dict.find(key);
    return found != dict.end() && !found->second.isNull() ? &found->second : nullptr;
}

// Reads the brace form under `key` into `out`; a missing key leaves `out` as it is.
template <typename T>
bool readGeometry(const ValueMap& dict, const char* key, bool (*parse)(const std::string&, T&), T& out,
                  bool& present, std::string& reason) {
    // Tells the two successful results apart: true with present false means the key is missing and
    // the caller's default in out stands. Only a value of the wrong type or form returns false.
    present = false;
    const Value* value = findKey(dict, key);
    if (value == nullptr) {
        return true;
    }
    if (value->getType() != Value::Type::String || !parse(value->asString(), out)) {
        reason = std::string("bad ") + key + " \"" + value->asString() + "\"";
        return false;
    }
    present = true;
    return true;
}

// Offset of a trimmed picture from where it sits in the untrimmed one (colour rect counted from the
// top-left corner, offset y up).
Vec2 offsetFromColorRect(const Rect& colorRect, const Size& sourceSize) {
    // Compares the centres of the two rectangles. A colour rect {{2,4},{10,10}} in a 20 x 20
    // source gives x = 2 + 5 - 10 = -3 and y = -(4 + 5 - 10) = 1, so the picture sits left of the
    // centre and above it.
    return Vec2(colorRect.origin.x + colorRect.size.width / 2 - sourceSize.width / 2,
                -(colorRect.origin.y + colorRect.size.height / 2 - sourceSize.height / 2));
}

bool readFormat0(const ValueMap& dict, SheetFrame& frame, std::string& reason) {
    const char* required[] = {"x", "y", "width", "height"};
    for (const char* key : required) {
        if (findKey(dict, key) == nullptr) {
            reason = std::string("no ") + key;
            return false;
        }
    }
    // The loop above has found these four keys, so at() cannot throw.
    frame.rect = Rect(dict.at("x").asFloat(), dict.at("y").asFloat(), dict.at("width").asFloat(),
                      dict.at("height").asFloat());
    const Value* offsetX = findKey(dict, "offsetX");
    const Value* offsetY = findKey(dict, "offsetY");
    frame.offset = Vec2(offsetX ? offsetX->asFloat() : 0.0f, offsetY ? offsetY->asFloat() : 0.0f);
    const Value* width = findKey(dict, "originalWidth");
    const Value* height = findKey(dict, "originalHeight");
    // Old packers wrote the untrimmed size negative or left it out; its magnitude is what counts.
    float ow = width ? std::fabs(width->asFloat()) : 0.0f;
    float oh = height ? std::fabs(height->asFloat()) : 0.0f;
    // Both sides must be non-zero to count: -32 and 48 give 32 x 48, while 32 and 0 fall back to
    // the size of the rect, as for an untrimmed picture.
    frame.originalSize = ow > 0.0f && oh > 0.0f ? Size(ow, oh) : frame.rect.size;
    return true;
}

// Formats 1 and 2 share their keys. The difference is "rotated", which is read for format 2 and
// ignored in format 1.
bool readFormat12(const ValueMap& dict, int format, SheetFrame& frame, std::string& reason) {
    bool present = false;
    if (!readGeometry(dict, "frame", GeometryStrings::parseRect, frame.rect, present, reason)) {
        return false;
    }
    if (!present) {
        reason = "no frame";
        return false;
    }
    if (format == 2) {
        const Value* rotated = findKey(dict, "rotated");
        frame.rotated = rotated != nullptr && rotated->asBool();
    }
    // Set before the read, because readGeometry leaves it alone when sourceSize is missing; the
    // frame then counts as untrimmed.
    frame.originalSize = frame.rect.size;
    if (!readGeometry(dict, "sourceSize", GeometryStrings::parseSize, frame.originalSize, present, reason)) {
        return false;
    }
    bool hasOffset = false;
    if (!readGeometry(dict, "offset", GeometryStrings::parsePoint, frame.offset, hasOffset, reason)) {
        return false;
    }
    Rect colorRect;
    bool hasColorRect = false;
    if (!readGeometry(dict, "sourceColorRect", GeometryStrings::parseRect, colorRect, hasColorRect, reason)) {
        return false;
    }
    // An explicit offset wins over one worked out from the colour rect. This has to come after
    // sourceSize is read, since the calculation needs the untrimmed size.
    if (!hasOffset && hasColorRect) {
        frame.offset = offsetFromColorRect(colorRect, frame.originalSize);
    }
    return true;
}

bool readFormat3(const ValueMap& dict, SheetFrame& frame, std::string& reason) {
    bool present = false;
    Rect textureRect;
    if (!readGeometry(dict, "textureRect", GeometryStrings::parseRect, textureRect, present, reason)) {
        return false;
    }
    if (!present) {
        reason = "no textureRect";
        return false;
    }
    // The picture's size comes from spriteSize; textureRect contributes only its corner.
    Size spriteSize = textureRect.size;
    if (!readGeometry(dict, "spriteSize", GeometryStrings::parseSize, spriteSize, present, reason)) {
        return false;
    }
    frame.rect = Rect(textureRect.origin, spriteSize);
    frame.originalSize = spriteSize;
    if (!readGeometry(dict, "spriteSourceSize", GeometryStrings::parseSize, frame.originalSize, present,
                      reason)) {
        return false;
    }
    bool hasOffset = false;
    if (!readGeometry(dict, "spriteOffset", GeometryStrings::parsePoint, frame.offset, hasOffset, reason)) {
        return false;
    }
    Rect colorRect;
    bool hasColorRect = false;
    for (const char* key : {"spriteColorRect", "sourceColorRect"}) {
        // The first key found wins. Without the hasColorRect test, a missing second key would
        // reset the flag to false and the rect already read would be ignored.
        if (!hasColorRect &&
            !readGeometry(dict, key, GeometryStrings::parseRect, colorRect, hasColorRect, reason)) {
            return false;
        }
    }
    if (!hasOffset && hasColorRect) {
        frame.offset = offsetFromColorRect(colorRect, frame.originalSize);
    }
    const Value* rotated = findKey(dict, "textureRotated");
    frame.rotated = rotated != nullptr && rotated->asBool();
    if (const Value* aliases = findKey(dict, "aliases")) {
        if (aliases->getType() != Value::Type::Vector) {
            reason = "aliases is not an array";
            return false;
        }
        for (const Value& alias : aliases->asValueVector()) {
            if (alias.getType() != Value::Type::String || alias.asString().empty()) {
                reason = "alias " + alias.getDescription() + " is not a name";
                return false;
            }
            frame.aliases.push_back(alias.asString());
        }
    }
    return true;
}

bool readFrame(const std::string& name, const Value& value, int format, SheetFrame& frame,
               std::string& reason) {
    frame.name = name;
    if (value.getType() != Value::Type::Map) {
        reason = "not a dictionary";
        return false;
    }
    const ValueMap& dict = value.asValueMap();
    bool ok = format == 0   ? readFormat0(dict, frame, reason)
              : format == 3 ? readFormat3(dict, frame, reason)
                            : readFormat12(dict, format, frame, reason);
    if (!ok) {
        return false;
    }
    // Checked here once for all formats. Zero sizes pass; a negative width or height refuses the
    // frame and with it the whole sheet.
    if (frame.rect.size.width < 0 || frame.rect.size.height < 0 || frame.originalSize.width < 0 ||
        frame.originalSize.height < 0) {
        reason = "negative size";
        return false;
    }
    return true;
}

// The picture of a sheet: metadata names it relative to the sheet; without a name it is the sheet's
// own name with ".png".
std::string texturePathFor(const ValueMap& sheet, const std::string& sheetFullPath) {
    std::string name;
    if (const Value* metadata = findKey(sheet, "metadata")) {
        const ValueMap& meta = metadata->asValueMap();
        // The order matters: realTextureFileName is used only while textureFileName has given no
        // name.
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            const Value* value = findKey(meta, key);
            if (name.empty() && value != nullptr) {
                name = value->asString();
            }
        }
    }
    if (name.empty()) {
        size_t dot = sheetFullPath.rfind('.');
        size_t slash = sheetFullPath.rfind('/');
        // A dot counts as an extension only after the last slash, so "a.b/sheet" becomes
        // "a.b/sheet.png" and not "a.png".
        bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        return (hasExtension ? sheetFullPath.substr(0, dot) : sheetFullPath) + ".png";
    }
    if (FileUtils::isAbsolutePath(name)) {
        return name;
    }
    // The slash is kept with the folder: a sheet "ui/main.plist" naming "icons.png" gives
    // "ui/icons.png".
    size_t slash = sheetFullPath.rfind('/');
    return (slash == std::string::npos ? std::string() : sheetFullPath.substr(0, slash + 1)) + name;
}

bool readSheet(const ValueMap& sheet, const std::string& sourceName, std::vector<SheetFrame>& frames) {
    const Value* framesValue = findKey(sheet, "frames");
    if (framesValue == nullptr || framesValue->getType() != Value::Type::Map) {
        log("SpriteFrameCache: %s: no \"frames\" dictionary", sourceName.c_str());
        return false;
    }
    // A sheet without metadata or without a format entry is read as format 0.
    int format = 0;
    if (const Value* metadata = findKey(sheet, "metadata")) {
        if (const Value* formatValue = findKey(metadata->asValueMap(), "format")) {
            format = formatValue->asInt();
        }
    }
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: %s: unsupported sheet format %d", sourceName.c_str(), format);
        return false;
    }
    // The first bad frame ends the reading. The frames collected so far stay in the vector, so the
    // caller must not use it after false.
    for (const auto& [name, value] : framesValue->asValueMap()) {
        SheetFrame frame;
        std::string reason;
        if (!readFrame(name, value, format, frame, reason)) {
            log("SpriteFrameCache: %s: frame \"%s\": %s", sourceName.c_str(), name.c_str(), reason.c_str());
            return false;
        }
        frames.push_back(std::move(frame));
    }
    return true;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_instance) {
        g_instance = std::make_unique<SpriteFrameCache>();
    }
    return g_instance.get();
}

void SpriteFrameCache::destroyInstance() {
    // Raised even when there is no instance. When there is one, its destructor raises it again
    // through removeSpriteFrames, so the counter shows that something changed, not how many times.
    ++s_generation;
    g_instance.reset();
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

// Must give the same full path that addSpriteFramesWithFile stores, or lookups by sheet would
// miss. When the file is not found, the name is used as given.
std::string SpriteFrameCache::sheetKey(const std::string& plist) const {
    FileUtils* files = FileUtils::getInstance();
    return files->isFileExist(plist) ? files->fullPathForFilename(plist) : plist;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(plist);
    if (fullPath.empty()) {
        return false;
    }
    // A sheet that has lost a frame through forgetFrame is no longer in this set, so it is read
    // again and supplies the names that are missing.
    if (m_loadedSheets.count(fullPath) != 0) {
        return true;
    }
    std::string xml;
    if (!files->getContents(fullPath, xml)) {
        return false;
    }
    Value root = PropertyList::readFromString(xml, plist);
    if (root.isNull()) {
        return false;
    }
    if (root.getType() != Value::Type::Map) {
        log("SpriteFrameCache: %s: the sheet is not a dictionary", plist.c_str());
        return false;
    }
    if (!addFrames(root.asValueMap(), nullptr, texturePathFor(root.asValueMap(), fullPath), plist,
                   fullPath)) {
        return false;
    }
    // Recorded only after success, so a sheet that failed can be tried again.
    m_loadedSheets.insert(fullPath);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture,
                                                     const std::string& sourceName) {
    if (texture == nullptr) {
        log("SpriteFrameCache: %s: no picture for the sheet", sourceName.c_str());
        return false;
    }
    // The empty sheet key marks frames that came from no file, so removeSpriteFramesFromFile
    // passes over them.
    return addFrames(sheet, texture, std::string(), sourceName, std::string());
}

bool SpriteFrameCache::addFrames(const ValueMap& sheet, Texture2D* texture, const std::string& texturePath,
                                 const std::string& sourceName, const std::string& sheetKey) {
    // The sheet is checked whole before its picture is loaded and before any frame is added.
    std::vector<SheetFrame> frames;
    if (!readSheet(sheet, sourceName, frames)) {
        return false;
    }
    // A null texture means the picture has to be loaded from texturePath. It comes after readSheet
    // so that a damaged sheet does not cause a picture to be loaded.
    if (texture == nullptr) {
        if (!FileUtils::getInstance()->isFileExist(texturePath)) {
            log("SpriteFrameCache: %s: picture %s not found", sourceName.c_str(), texturePath.c_str());
            return false;
        }
        texture = TextureCache::getInstance()->addImage(texturePath);
        if (texture == nullptr) {
            return false;
        }
    }
    for (const SheetFrame& frame : frames) {
        // A name already in use, as a frame or an alias, keeps its present meaning. The skipped
        // frame's aliases are skipped with it.
        if (hasSpriteFrame(frame.name)) {
            continue;
        }
        auto* spriteFrame = new SpriteFrame();
        spriteFrame->initWithTextureInPixels(texture, frame.rect, frame.rotated, frame.offset,
                                             frame.originalSize);
        // The map takes over the reference that came with new, so there is no retain here, unlike
        // in addSpriteFrame. forgetFrame or removeSpriteFrames gives it back.
        m_frames.emplace(frame.name, Entry{spriteFrame, sheetKey});
        ++s_generation;
        for (const std::string& alias : frame.aliases) {
            if (!hasSpriteFrame(alias)) {
                m_aliases.emplace(alias, frame.name);
            }
        }
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return m_loadedSheets.count(sheetKey(plist)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) {
        return;
    }
    // Retained before the old entry is dropped: when the same frame is already stored under this
    // name, forgetFrame could otherwise release its last reference.
    frame->retain();
    // A name in use as an alias stops being one; the frame it pointed at stays.
    if (m_aliases.erase(name) == 0) {
        forgetFrame(name);
    }
    // emplace does not overwrite, so the name must have been freed above or the new frame would
    // not be stored.
    m_frames.emplace(name, Entry{frame, std::string()});
    ++s_generation;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    return m_frames.count(name) != 0 || m_aliases.count(name) != 0;
}

// Looks among the frame names first and then follows one alias to its frame. The caller gets the
// cache's pointer without a reference of its own, and must retain the frame to keep it past its
// removal here.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    if (found == m_frames.end()) {
        auto alias = m_aliases.find(name);
        if (alias != m_aliases.end()) {
            found = m_frames.find(alias->second);
        }
    }
    if (found == m_frames.end()) {
        log("SpriteFrameCache: frame \"%s\" not found", name.c_str());
        return nullptr;
    }
    return found->second.frame;
}

// Drops a frame given by its name or by one of its aliases. Either way the frame goes together
// with all its aliases, so removing an alias does not leave the frame behind.
void SpriteFrameCache::forgetFrame(const std::string& name) {
    ++s_generation;
    auto alias = m_aliases.find(name);
    // A copy, because erasing the alias entry below destroys the string it holds.
    std::string frameName = alias != m_aliases.end() ? alias->second : name;
    if (alias != m_aliases.end()) {
        m_aliases.erase(alias);
    }
    auto found = m_frames.find(frameName);
    if (found == m_frames.end()) {
        return;
    }
    // Copied out before the erase, since the sheet key and the frame pointer are still needed
    // afterwards.
    Entry entry = found->second;
    m_frames.erase(found);
    // The sheet is no longer complete, so it stops counting as loaded although its other frames
    // stay.
    m_loadedSheets.erase(entry.sheet);
    // Aliases of a dropped frame would otherwise point at nothing.
    for (auto it = m_aliases.begin(); it != m_aliases.end();) {
        it = it->second == frameName ? m_aliases.erase(it) : std::next(it);
    }
    // Released last, once neither map mentions the frame, so nothing run by the release can find
    // it here.
    entry.frame->release();
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, Entry> frames;
    // The frames are moved out first, so the cache is already empty and consistent while the
    // references are given back.
    frames.swap(m_frames);
    m_aliases.clear();
    ++s_generation;
    m_loadedSheets.clear();
    for (auto& [name, entry] : frames) {
        entry.frame->release();
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string key = sheetKey(plist);
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_frames) {
        // Frames added without a file have an empty sheet key, so an empty key must not be allowed
        // to match them.
        if (!key.empty() && entry.sheet == key) {
            names.push_back(name);
        }
    }
    // The names are gathered first because forgetFrame erases from m_frames, which would
    // invalidate the iterator of a loop running over it.
    for (const std::string& name : names) {
        forgetFrame(name);
    }
    // Still needed when no frame carries this key, as when every name in the sheet was already
    // taken at loading; forgetFrame then had nothing to clear.
    m_loadedSheets.erase(key);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    forgetFrame(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> unused;
    for (const auto& [name, entry] : m_frames) {
        // A count of 1 means the cache's own reference is the only one left, so no one else holds
        // the frame.
        if (entry.frame->getReferenceCount() == 1) {
            unused.push_back(name);
        }
    }
    for (const std::string& name : unused) {
        // This also unmarks the frame's sheet, so loading that file again brings the dropped
        // frames back.
        forgetFrame(name);
    }
}

} // namespace eng
