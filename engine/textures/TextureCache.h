// The shared store of loaded pictures: every image file is read once and then handed out by its path.
#pragma once

#include "engine/textures/Texture2D.h"

#include <map>
#include <string>

namespace eng {

/// Textures by full path. The cache holds one reference to each texture it keeps; sprites and frames
/// that use a texture hold their own, so removing it from the cache never frees a texture in use.
class TextureCache {
public:
    /// The one cache (created on first use).
    static TextureCache* getInstance();
    /// Drops the cache and its references (for tests and shutdown).
    static void destroyInstance();

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of an image resolved through FileUtils, loaded on first request. nullptr with one
    /// log line naming the file and the reason when it is missing or not an image.
    Texture2D* addImage(const std::string& path);
    /// The cached texture of a name or full path, or nullptr (no log) when it is not loaded.
    Texture2D* getTextureForKey(const std::string& key) const;
    /// Drops the cache's reference to the texture (a texture not in the cache is ignored).
    void removeTexture(Texture2D* texture);
    /// Drops the cache's reference to the texture of a name or full path.
    void removeTextureForKey(const std::string& key);
    /// Drops every texture nobody else holds.
    void removeUnusedTextures();
    /// Drops every texture.
    void removeAllTextures();
    /// Number of textures held.
    size_t getTextureCount() const { return m_textures.size(); }

private:
    std::string keyFor(const std::string& key) const;

    std::map<std::string, Texture2D*> m_textures;
};

} // namespace eng
