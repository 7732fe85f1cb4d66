// The desktop game's frame: minimise and restore reach the app, input reaches the game's fingers,
// focus loss takes the fingers away, and a frame count ends the run.
#include "hosts/desktop/DesktopHost.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using desktop::DesktopHost;
using eng::FingerPoint;

class PhaseRecorder : public eng::TouchSink {
public:
    std::vector<std::string>* events;
    explicit PhaseRecorder(std::vector<std::string>& out) : events(&out) {}
    void touchesBegan(const std::vector<eng::FingerPoint>& f) override { add("began", f); }
    void touchesMoved(const std::vector<eng::FingerPoint>& f) override { add("moved", f); }
    void touchesEnded(const std::vector<eng::FingerPoint>& f) override { add("ended", f); }
    void touchesCancelled(const std::vector<eng::FingerPoint>& f) override { add("cancelled", f); }

private:
    void add(const char* phase, const std::vector<eng::FingerPoint>& f) {
        events->push_back(std::string(phase) + " " + std::to_string(static_cast<int>(f.front().x)) + "," +
                          std::to_string(static_cast<int>(f.front().y)));
    }
};

// The dummy drivers: no display, no sound card, and no GL library, whose own allocations would read as
// leaks under the sanitizers.
void useHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(DesktopHost, MinimiseAndRestoreReachTheAppAndFocusLossCancelsTheFingers) {
    useHeadlessDrivers();
    desktop::HostOptions options;
    options.frames = 3;
    DesktopHost host(options);
    ASSERT_TRUE(host.open());
    std::vector<std::string> events;
    PhaseRecorder fingers(events);
    host.setTouchSink(&fingers);

    DesktopHost::AppCallbacks callbacks;
    int frameOfLaunch = -1;
    callbacks.launch = [&] {
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        frameOfLaunch = static_cast<int>(eng::Director::getInstance()->getTotalFrames());
        // What a player does in the first frame: press, minimise (twice, as window managers do),
        // restore, press again, switch to another window.
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = 100;
        press.button.y = 50;
        SDL_PushEvent(&press);
        SDL_Event minimised = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
        SDL_PushEvent(&minimised);
        SDL_PushEvent(&minimised);
        SDL_Event restored = windowEvent(SDL_WINDOWEVENT_RESTORED);
        SDL_PushEvent(&restored);
        SDL_PushEvent(&press);
        SDL_Event focusLost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        SDL_PushEvent(&focusLost);
        return true;
    };
    callbacks.enterBackground = [&] { events.push_back("background"); };
    callbacks.enterForeground = [&] { events.push_back("foreground"); };
    EXPECT_EQ(host.run(callbacks), 0);
    EXPECT_EQ(frameOfLaunch, 0);
    EXPECT_EQ(eng::Director::getInstance()->getTotalFrames(), 3u);
    EXPECT_EQ(events, (std::vector<std::string>{"began 100,50", "cancelled 100,50", "background", "foreground",
                                                "began 100,50", "cancelled 100,50"}));
}

TEST(DesktopHost, AGameThatDoesNotLaunchEndsTheRun) {
    useHeadlessDrivers();
    desktop::HostOptions options;
    options.frames = 3;
    DesktopHost host(options);
    ASSERT_TRUE(host.open());
    DesktopHost::AppCallbacks callbacks;
    callbacks.launch = [] { return false; };
    EXPECT_EQ(host.run(callbacks), 1);
}

} // namespace
