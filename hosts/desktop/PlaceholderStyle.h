// How a picture that does not exist yet is shown: a filled cell in a colour of its own, outlined, so
// the world can be watched before its art is drawn.
#pragma once

#include "engine/base/Types.h"

#include <string>
#include <string_view>

namespace desktop {

/// The colours of a placeholder, derived from the picture's name only.
struct PlaceholderStyle {
    eng::Color4B fill;
    eng::Color4B outline;

    /// The name the colour is made from: the file name without folders, extension and trailing frame
    /// number ("image/UnitsPacking/mush_walk_03.png" -> "mush_walk"), so every frame of one animation
    /// keeps one colour while it plays.
    static std::string colourKey(std::string_view pictureName);
    /// The style of a picture name, through its colour key.
    static PlaceholderStyle forName(std::string_view pictureName);
    /// The style of a key as it is: the same key always gives the same colours; the fill is bright
    /// and the outline a darker shade of the same hue.
    static PlaceholderStyle forKey(std::string_view key);
};

} // namespace desktop
