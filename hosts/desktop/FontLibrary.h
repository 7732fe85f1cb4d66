// The TrueType fonts of the desktop game: which file a font name the game gives stands for, and the
// open fonts at each pixel size, shared by text measurement and text drawing.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace desktop {

/// Opens fonts once and keeps them. A name the game uses ("fonts/TT_Humming-B.ttf") is used as it is
/// when that file exists (as a full path or through the resource search paths); otherwise the
/// fallback font stands in for it (VL PGothic: Japanese, Latin and every French accent).
class FontLibrary {
public:
    /// Where the fallback font is looked for, in order.
    static const std::vector<std::string>& defaultFallbackPaths();

    /// Starts SDL_ttf; a failure is logged and leaves a library that opens nothing.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Replaces the places the fallback font is looked for (tests).
    void setFallbackPaths(std::vector<std::string> paths);
    /// The font file to open for a name: the name's own file when it exists, else the first existing
    /// fallback (logged once per name), else "" (logged once per name).
    std::string resolve(const std::string& fontFile);
    /// The font for a name at a pixel size (clamped to 1..kMaxPixelSize), or null when no file can be
    /// opened. The library owns it until it is destroyed.
    TTF_Font* font(const std::string& fontFile, int pixelSize);

    static constexpr int kMaxPixelSize = 512;

private:
    bool m_ready = false;
    std::vector<std::string> m_fallbackPaths;
    std::map<std::string, std::string> m_resolved;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::set<std::string> m_unopenable;
};

} // namespace desktop
