// verdania: the forest god game in a window, driven by mouse or touch, with sound.
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/desktop/DesktopHost.h"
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
    desktop::DesktopHost host(options);
    if (!host.open()) {
        return 1;
    }
    desktop::DesktopHost::AppCallbacks callbacks;
    callbacks.launch = [] {
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        return true;
    };
    return host.run(callbacks);
}
