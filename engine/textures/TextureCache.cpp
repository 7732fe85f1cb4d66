// The texture cache: one Texture2D per full path, released when removed or when the cache goes.
#include "engine/textures/TextureCache.h"

#include "engine/platform/FileUtils.h"

#include <memory>

namespace eng {

namespace {
// Shares one Texture2D between all requests that resolve to the same full path. The map owns one
// reference to each texture and hands out borrowed pointers, so a user such as SpriteFrame must
// retain what it keeps. Removal gives up only the cache's reference: a texture still held
// elsewhere lives on, but a later addImage of its path makes a second object.
std::unique_ptr<TextureCache> g_instance;
}

TextureCache* TextureCache::getInstance() {
    if (!g_instance) {
        g_instance = std::make_unique<TextureCache>();
    }
    return g_instance.get();
}

void TextureCache::destroyInstance() {
    g_instance.reset();
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

// An exact full path is tried first, so a texture stays reachable after its file has gone. The
// empty result matches nothing, since addImage stores no empty path.
std::string TextureCache::keyFor(const std::string& key) const {
    if (m_textures.count(key) != 0) {
        return key;
    }
    // Look-ups by resource name resolve quietly: asking whether a picture is loaded is not an error.
    FileUtils* files = FileUtils::getInstance();
    return files->isFileExist(key) ? files->fullPathForFilename(key) : std::string();
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        return nullptr;
    }
    auto found = m_textures.find(fullPath);
    if (found != m_textures.end()) {
        return found->second;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithFile(fullPath)) {
        // A failed texture is not cached, so the next request tries the file again.
        texture->release();
        return nullptr;
    }
    m_textures.emplace(fullPath, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = m_textures.find(keyFor(key));
    return found != m_textures.end() ? found->second : nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            // The loop must end after this erase, which invalidates the iterator.
            m_textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = m_textures.find(keyFor(key));
    if (found != m_textures.end()) {
        Texture2D* texture = found->second;
        m_textures.erase(found);
        texture->release();
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of one means only the cache holds it. Each sprite frame holds its texture, so
        // cached frames keep their textures here.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    // The map is emptied before the releases, so it does not expose a texture that is being
    // destroyed.
    textures.swap(m_textures);
    for (auto& [path, texture] : textures) {
        texture->release();
    }
}

} // namespace eng
