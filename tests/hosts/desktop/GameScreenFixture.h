// The whole game as the desktop draws it offscreen (1280 x 800, SDL's software renderer, the real
// fonts and their metrics), walked to a screen the way a player gets there: taps through the logos,
// START on the title, two taps on a stage leaf, the opening dialogs tapped away. A test then takes a
// picture of the frame and checks a property of what it shows (two boxes apart, a colour behind a
// text), never the whole picture, so art changes do not break it.
//
// With VERDANIA_KEEP_SCREENS=FOLDER every picture taken is also written there as NAME.png, to look at.
#pragma once

#include "engine/base/Types.h"
#include "hosts/desktop/DesktopHost.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Node;
class RenderSink;
} // namespace eng

namespace Verdania {
class VerdaniaApp;
}

namespace desktop {

/// One drawn frame, in frame pixels (origin top-left), 0xRRGGBB per pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// A box in frame pixels: x and y of the top-left corner, width and height.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool overlaps(const PixelBox& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

class GameScreenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the game in UI language 0, 1 or 2 (for the session, as --language does) on a frame of
    /// the given size in pixels.
    void Launch(int language, int width = HostOptions::kDefaultWidth,
                int height = HostOptions::kDefaultHeight);
    /// Steps frames without drawing them (the world and the menus run as in play).
    void Run(int frames);
    /// Steps until `done` holds, at most `limit` frames; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int limit);
    /// Draws one more frame and hands it back (kept under `name` when VERDANIA_KEEP_SCREENS is set).
    Picture Draw(const std::string& name);

    /// A finger down and up at a design point (y up).
    void TapAt(const eng::Vec2& at);
    /// A finger down and up on the middle of a node.
    void Tap(const eng::Node* node);

    /// The splash, then the title with its fade over.
    void ToTitle();
    /// START on the title, then the stage select with its pages in.
    void ToStageSelect();
    /// Two taps on the stage's leaf and the opening dialogs tapped away: the stage runs.
    void ToStage(int stage);

    /// Where a node's box lies on the frame, in pixels.
    static PixelBox BoxOf(const eng::Node* node);
    /// A design point (y up) in frame pixels.
    static eng::Vec2 PixelOf(const eng::Vec2& design);

    Verdania::VerdaniaApp* app() const { return mpApp; }

    engtest::TempFolder mFolder;

private:
    std::unique_ptr<DesktopHost> mpHost;
    eng::RenderSink* mpSink = nullptr;
    Verdania::VerdaniaApp* mpApp = nullptr;
};

/// The box of the pixels inside `within` that `ink` accepts (empty when none does).
PixelBox InkBox(const Picture& picture, const PixelBox& within, const std::function<bool(uint32_t)>& ink);

/// WCAG contrast ratio of two 0xRRGGBB colours (1 to 21).
double ContrastRatio(uint32_t a, uint32_t b);

} // namespace desktop
