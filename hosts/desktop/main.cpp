// verdania: the forest god game in a window, driven by mouse or touch, with sound.
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/DispatcherTouchSink.h"
#include "engine/platform/FileUtils.h"
#include "game/app/AppDelegate.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CSaveData.h"
#include "game/services/CUtil.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/HostOptions.h"
#include "hosts/desktop/RecordingTouchSink.h"
#include "hosts/desktop/WindowMemory.h"
#include "hosts/desktop/WorldWatchScene.h"

#include <cstdio>
#include <string>
#include <vector>

// Parses the command line, opens the window host and hands it callbacks that launch the game and
// pass on its moves to and from the background. Touches go to the game's dispatcher, through a
// recorder when a record path was given. The exit status is 2 for bad options or a record that
// cannot be opened, 1 when the host does not open, and otherwise what the host's run returns.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const desktop::HostOptions options = desktop::HostOptions::parse(args);
    if (!options.error.empty()) {
        std::fprintf(stderr, "verdania: %s\n%s", options.error.c_str(), desktop::HostOptions::usage("verdania").c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(desktop::HostOptions::usage("verdania").c_str(), stdout);
        return 0;
    }
    const desktop::DesktopLog gameLog(options.verbose);
    int status = 1;
    {
        desktop::DesktopHost host(options);
        // An empty writable path skips this, and no placement file is named to the host.
        if (const std::string saves = eng::FileUtils::getInstance()->getWritablePath(); !saves.empty()) {
            host.rememberWindowIn(saves + desktop::kWindowFileName);
        }
        if (!host.open()) {
            return 1;
        }
        // Set before run() receives the launch callback, so the game starts with the language
        // already chosen.
        Verdania::CSaveData::SetSessionLanguage(options.language);
        eng::DispatcherTouchSink touches;
        // Built over `touches`, so it has to be declared after it and is destroyed before it.
        desktop::RecordingTouchSink recorded(touches);
        // The record is opened only when a path was given, and it also takes the start stage.
        if (!options.recordPath.empty() && !recorded.open(options.recordPath, options.startStage)) {
            std::fprintf(stderr, "verdania: %s\n", recorded.error().c_str());
            return 2;
        }
        host.setTouchSink(options.recordPath.empty() ? static_cast<eng::TouchSink*>(&touches) : &recorded);
        desktop::DesktopHost::AppCallbacks callbacks;
        const int stage = options.worldStage;
        const int startStage = options.startStage;
        // The two numbers are captured as copies, so the callback does not depend on `options`.
        callbacks.launch = [stage, startStage] {
            if (!Verdania::applicationDidFinishLaunching()) {
                return false;
            }
            // The cast gives null when the running scene is of another type, and the start stage
            // is then left unset. A start stage of 0 or less also means none was asked for.
            auto* app = dynamic_cast<Verdania::VerdaniaApp*>(eng::Director::getInstance()->getRunningScene());
            if (app != nullptr && startStage > 0) {
                app->SetStartStage(startStage);
            }
            // Here a negative number means no world was asked for, so stage 0 still counts as a
            // stage.
            if (stage < 0) {
                return true;
            }
            // The launch set the view up and started the screen flow; the stage's world takes the
            // flow's place before its first frame.
            desktop::WorldWatchScene* world = desktop::WorldWatchScene::create(stage);
            if (world == nullptr) {
                return false;
            }
            eng::Director::getInstance()->replaceScene(world);
            return true;
        };
        callbacks.enterBackground = [] { Verdania::applicationDidEnterBackground(); };
        callbacks.enterForeground = [] { Verdania::applicationWillEnterForeground(); };
        status = host.run(callbacks);
    }
    // The shared game state outlives the scene; it goes once the host has ended the scene.
    Verdania::ReleasemUtil();
    return status;
}
