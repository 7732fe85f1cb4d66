// verdania: the forest god game in a window, driven by mouse or touch, with sound.
#include "engine/base/Log.h"
#include "game/app/AppDelegate.h"
#include "game/app/CUtil.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/DispatcherTouchSink.h"
#include "hosts/desktop/HostOptions.h"

#include <cstdio>
#include <string>
#include <vector>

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
    int status = 1;
    {
        desktop::DesktopHost host(options);
        if (!host.open()) {
            return 1;
        }
        desktop::DispatcherTouchSink touches;
        host.setTouchSink(&touches);
        desktop::DesktopHost::AppCallbacks callbacks;
        callbacks.launch = [] { return Verdania::applicationDidFinishLaunching(); };
        callbacks.enterBackground = [] { Verdania::applicationDidEnterBackground(); };
        callbacks.enterForeground = [] { Verdania::applicationWillEnterForeground(); };
        status = host.run(callbacks);
    }
    // The shared game state outlives the scene; it goes once the host has ended the scene.
    Verdania::ReleasemUtil();
    return status;
}
