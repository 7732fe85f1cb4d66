// Colours of the pictures that do not exist yet.
#include "hosts/desktop/PlaceholderStyle.h"

#include <gtest/gtest.h>

namespace {

using desktop::PlaceholderStyle;

// The key is the file name without its folder, extension and trailing frame digits, along with an
// underscore before them. A name made only of digits keeps them, as 07 does, rather than ending up
// empty.
TEST(PlaceholderStyle, FramesOfOneAnimationShareOneColourKey) {
    // Columns: picture name, colour key.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"image/UnitsPacking/mush_walk_03.png", "mush_walk"},
        {"mush_walk_11.png", "mush_walk"},
        {"effe_l01.png", "effe_l"},
        {"image/bsk_frame_0.png", "bsk_frame"},
        {"image/UnitsPacking/07.plist", "07"},
        {"loading", "loading"},
        {"", ""},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(PlaceholderStyle::colourKey(name), key) << name;
    }
}

// Both tree names reduce to tree_grow, although the frame and folder differ.
TEST(PlaceholderStyle, ColoursFollowTheNameAndTheOutlineIsDarker) {
    const PlaceholderStyle a = PlaceholderStyle::forName("tree_grow_01.png");
    const PlaceholderStyle again = PlaceholderStyle::forName("image/tree_grow_02.png");
    EXPECT_EQ(a.fill, again.fill);
    EXPECT_EQ(a.outline, again.outline);
    const PlaceholderStyle other = PlaceholderStyle::forName("robo_walk_01.png");
    EXPECT_NE(a.fill, other.fill);
    for (const PlaceholderStyle& s : {a, other}) {
        // Darker means a lower sum of the three channels; a single channel may still be higher.
        EXPECT_LT(s.outline.r + s.outline.g + s.outline.b, s.fill.r + s.fill.g + s.fill.b);
        EXPECT_GT(s.fill.a, 0);
    }
}

} // namespace
