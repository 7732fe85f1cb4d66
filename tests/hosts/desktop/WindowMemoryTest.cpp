// The window comes back as the player left it: its size and full-screen state survive a restart, and
// a damaged file is passed over with a line in the log.
#include "hosts/desktop/WindowMemory.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/desktop/DesktopHost.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using desktop::WindowPlacement;

// Wraps the entries in a complete property list, so a case built with it is refused for its keys
// or values and not for broken XML.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
           "</dict></plist>\n";
}

TEST(WindowMemory, AStoredPlacementReadsBackAndABadFileIsIgnoredWithALogLine) {
    engtest::TempFolder folder;
    const std::string path = folder.path() + "window.plist";
    ASSERT_TRUE(desktop::writeWindowPlacement(path, {900, 640, true}));
    const auto back = desktop::readWindowPlacement(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 900);
    EXPECT_EQ(back->height, 640);
    EXPECT_TRUE(back->fullscreen);

    // Capturing starts after the good read, so the empty check below covers the missing file
    // alone.
    eng::LogCapture capture;
    EXPECT_FALSE(desktop::readWindowPlacement(folder.path() + "none.plist").has_value());
    EXPECT_TRUE(capture.lines().empty()) << "a first run has no file and nothing to say";

    // Columns: the file's content, what the log line must name.
    const std::pair<std::string, std::string> damaged[] = {
        {"<plist><dict><key>width</key>", "PropertyList"},
        {"not xml at all", "not a window dictionary"},
        {plist("<key>width</key><integer>900</integer>"), "height is missing"},
        {plist("<key>width</key><integer>20</integer><key>height</key><integer>600</integer>"),
         "width 20 is not a window size"},
        {plist("<key>width</key><string>wide</string><key>height</key><integer>600</integer>"),
         "is not a window size"},
        {plist("<key>width</key><integer>800</integer><key>height</key><integer>99999</integer>"),
         "height 99999 is not a window size"},
    };
    for (const auto& [content, reason] : damaged) {
        // Without this an earlier case's line could satisfy a later one: "width 20 is not a window
        // size" also contains the text expected for the width "wide".
        capture.clear();
        folder.write("window.plist", content);
        EXPECT_FALSE(desktop::readWindowPlacement(path).has_value()) << content;
        EXPECT_TRUE(capture.contains(reason))
            << content << ": " << (capture.lines().empty() ? "" : capture.lines()[0]);
        EXPECT_TRUE(capture.contains(path + ": ")) << "the line names the file";
    }
}

// The dummy video driver: a window without a display.
int runHost(const desktop::HostOptions& options, const std::string& windowFile,
            const std::function<void(SDL_Window*)>& inTheFirstFrame) {
    // SDL takes its driver names from the environment when it initialises, so both are set before
    // the host exists; the 1 replaces a value already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    desktop::DesktopHost host(options);
    host.rememberWindowIn(windowFile);
    if (!host.open()) {
        // Stands for a window that never opened; callers compare with 0, so this fails them as a
        // bad exit code would.
        return -1;
    }
    SDL_Window* window = SDL_RenderGetWindow(host.renderer());
    desktop::DesktopHost::AppCallbacks callbacks;
    // Capturing by reference is sound because run() is called while these locals are still alive.
    // The director gets its scene before the test's function touches the window.
    callbacks.launch = [&] {
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        inTheFirstFrame(window);
        return true;
    };
    // The host is destroyed on return, so a caller reads the file only after the run and the
    // host's teardown are both over.
    return host.run(callbacks);
}

// Four runs share one file, so their order matters: a resize is stored, reopened, replaced by a
// full-screen entry, and finally overridden by the options.
TEST(WindowMemory, TheWindowOpensAtTheSizeAndFullScreenStateItWasClosedWith) {
    engtest::TempFolder folder;
    const std::string file = folder.path() + "window.plist";
    desktop::HostOptions options;
    // Ends each run by itself, as nobody is there to close the window.
    options.frames = 2;
    // The player makes the window smaller.
    ASSERT_EQ(runHost(options, file,
                      [](SDL_Window* window) {
                          SDL_SetWindowSize(window, 900, 600);
                          SDL_PumpEvents();
                      }),
              0);
    auto stored = desktop::readWindowPlacement(file);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->width, 900);
    EXPECT_EQ(stored->height, 600);
    EXPECT_FALSE(stored->fullscreen);

    // Kept outside the callback because the window is gone once runHost returns.
    int width = 0;
    int height = 0;
    Uint32 flags = 0;
    auto look = [&](SDL_Window* window) {
        SDL_GetWindowSize(window, &width, &height);
        flags = SDL_GetWindowFlags(window);
    };
    ASSERT_EQ(runHost(options, file, look), 0);
    EXPECT_EQ(width, 900);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(flags & SDL_WINDOW_FULLSCREEN, 0u);

    desktop::writeWindowPlacement(file, {900, 600, true});
    ASSERT_EQ(runHost(options, file, look), 0);
    // SDL's desktop full-screen flag includes this bit, so the mask holds for either kind of full
    // screen.
    EXPECT_NE(flags & SDL_WINDOW_FULLSCREEN, 0u) << "the window was left full screen";
    // Read again after the run, so a host that stored the display's size over the 900 would fail
    // here.
    stored = desktop::readWindowPlacement(file);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->fullscreen);
    EXPECT_EQ(stored->width, 900) << "full screen keeps the size to come back to";

    // A size on the command line wins over the remembered one.
    options.width = 800;
    options.height = 500;
    options.sizeGiven = true;
    ASSERT_EQ(runHost(options, file, look), 0);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 500);
    // The file still says full screen, so a clear bit shows that a given size sets aside the
    // remembered state as well as the remembered size.
    EXPECT_EQ(flags & SDL_WINDOW_FULLSCREEN, 0u);
}

} // namespace
