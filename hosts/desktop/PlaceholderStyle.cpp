// Placeholder colours from picture names.
#include "hosts/desktop/PlaceholderStyle.h"

#include <cmath>
#include <cstdint>

namespace desktop {

namespace {
// Derives a fill and an outline colour from a picture's name alone. forName shortens the name with
// colourKey, forKey hashes the result into a hue and a saturation, and fromHsv turns these into
// colour bytes at two brightnesses.
eng::Color4B fromHsv(float hueDegrees, float saturation, float value, uint8_t alpha) {
    const float c = value * saturation;
    const float h = hueDegrees / 60.0f;
    // The second strongest channel rises and falls within each 60 degree sector: at hue 90, h is
    // 1.5 and x is half of c.
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0;
    float g = 0;
    float b = 0;
    switch (static_cast<int>(h) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    const float m = value - c;
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.0f)); };
    return eng::Color4B(byte(r + m), byte(g + m), byte(b + m), alpha);
}
} // namespace

std::string PlaceholderStyle::colourKey(std::string_view pictureName) {
    std::string_view name = pictureName;
    if (const size_t slash = name.find_last_of('/'); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    // A dot in first place does not count as the start of an extension, so ".png" stays whole
    // instead of becoming empty.
    if (const size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    size_t end = name.size();
    while (end > 0 && ((name[end - 1] >= '0' && name[end - 1] <= '9') || name[end - 1] == '_' ||
                       name[end - 1] == '-')) {
        --end;
    }
    // A name made only of digits keeps them: "07.png" is a picture of its own, not a frame of "".
    return std::string(end > 0 ? name.substr(0, end) : name);
}

PlaceholderStyle PlaceholderStyle::forName(std::string_view pictureName) {
    return forKey(colourKey(pictureName));
}

PlaceholderStyle PlaceholderStyle::forKey(std::string_view key) {
    // FNV-1a: cheap, stable across runs and machines, and spreads similar names apart.
    uint32_t hash = 2166136261u;
    for (char ch : key) {
        hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    }
    const float hue = static_cast<float>(hash % 360u);
    // Higher bits of the hash choose the saturation, from 0.45 to 0.74, so two keys that share a
    // hue can still differ.
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    return PlaceholderStyle{fromHsv(hue, saturation, 0.9f, 220), fromHsv(hue, saturation, 0.35f, 255)};
}

} // namespace desktop
