// Font name resolution with the VL PGothic fallback, and the cache of open fonts.
#include "hosts/desktop/FontLibrary.h"

#include "engine/base/Log.h"
#include "hosts/desktop/ResourceFile.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace desktop {

const std::vector<std::string>& FontLibrary::defaultFallbackPaths() {
    static const std::vector<std::string> paths = {
        "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf",
        "/usr/share/fonts/opentype/vlgothic/VL-PGothic-Regular.ttf",
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    };
    return paths;
}

FontLibrary::FontLibrary() : m_fallbackPaths(defaultFallbackPaths()) {
    if (TTF_Init() != 0) {
        eng::log("FontLibrary: SDL_ttf did not start (%s), text is not drawn", TTF_GetError());
        return;
    }
    m_ready = true;
}

// Fonts must be closed while SDL_ttf still runs, so TTF_Quit comes last. It is called only if the
// start succeeded.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : m_fonts) {
        TTF_CloseFont(font);
    }
    m_fonts.clear();
    if (m_ready) {
        TTF_Quit();
    }
}

void FontLibrary::setFallbackPaths(std::vector<std::string> paths) {
    m_fallbackPaths = std::move(paths);
    // Names resolved with the old places must be looked up again. Open fonts stay, because they
    // are keyed by file path and not by name.
    m_resolved.clear();
}

// Every result is remembered, the empty one too, which is why each name is logged once. A font
// installed later is not noticed until setFallbackPaths clears the memory.
std::string FontLibrary::resolve(const std::string& fontFile) {
    if (auto it = m_resolved.find(fontFile); it != m_resolved.end()) {
        return it->second;
    }
    std::string path = existingResourceFile(fontFile);
    if (path.empty()) {
        auto fallback = std::find_if(m_fallbackPaths.begin(), m_fallbackPaths.end(),
                                     [](const std::string& p) { return !existingResourceFile(p).empty(); });
        if (fallback != m_fallbackPaths.end()) {
            path = *fallback;
            eng::log("FontLibrary: font \"%s\" not found, using %s", fontFile.c_str(), path.c_str());
        } else {
            eng::log("FontLibrary: font \"%s\" not found and no fallback font is installed", fontFile.c_str());
        }
    }
    m_resolved.emplace(fontFile, path);
    return path;
}

TTF_Font* FontLibrary::font(const std::string& fontFile, int pixelSize) {
    if (!m_ready) {
        return nullptr;
    }
    const std::string path = resolve(fontFile);
    if (path.empty() || m_unopenable.count(path) != 0) {
        return nullptr;
    }
    // Clamped before the key is built, so sizes 0 and 1 share one font, as do 600 and 512.
    const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Keyed by the resolved path, so two missing names that end at the same fallback share its
    // open font. The pointer stays owned by the library, and callers must not close it.
    const auto key = std::make_pair(path, size);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (font == nullptr) {
        // A broken font file would fail at every size: say so once and stop trying it.
        eng::log("FontLibrary: %s: not a usable font (%s)", path.c_str(), TTF_GetError());
        m_unopenable.insert(path);
        return nullptr;
    }
    m_fonts.emplace(key, font);
    return font;
}

} // namespace desktop
