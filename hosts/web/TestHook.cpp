// What the page's read-only test hook asks of the game: where the screen flow is, where the units of a
// kind and the tappable buttons are on the page, how long frames take. Nothing here changes the game.
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CSaveData.h"
#include "game/menus/CSplashScene.h"
#include "game/play/CArena.h"
#include "game/play/CMissionScene.h"
#include "game/services/CUtil.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"
#include "hosts/web/WebGLRenderSink.h"
#include "hosts/web/WebHost.h"
#include "hosts/web/WorldBench.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

namespace {

std::string g_answer;

void appendPoint(std::string& out, const eng::Vec2& page) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "\"x\":%.1f,\"y\":%.1f", page.x, page.y);
    out += buffer;
}

bool shown(const eng::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

void collectButtons(const eng::Node* node, bool menuEnabled, std::string& out) {
    if (const auto* menu = dynamic_cast<const eng::Menu*>(node)) {
        menuEnabled = menu->isEnabled();
    }
    if (const auto* item = dynamic_cast<const eng::MenuItemSprite*>(node); item != nullptr && shown(item)) {
        const eng::Size size = item->getContentSize();
        const eng::Vec2 centre = item->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        out += out.size() > 1 ? ",{" : "{";
        appendPoint(out, web::WebHost::instance()->designToPage(centre));
        out += ",\"tag\":" + std::to_string(item->getTag());
        out += ",\"enabled\":";
        out += menuEnabled && item->isEnabled() ? "true" : "false";
        out += "}";
    }
    for (const eng::Node* child : node->getChildren()) {
        collectButtons(child, menuEnabled, out);
    }
}

} // namespace

extern "C" {

/// {"app": flow state, "unlocked": stages open, "paused": a dialog holds the stage, "frames": frames
/// drawn, "loading": pictures on their way, "frameMs": the last frame's work, "drawnMs":
/// the same until WebGL finished drawing it (measuring mode only), "drawCalls": the last
/// frame's draw calls, "worldFrames": the measuring mode's world frames, -1 in the game, "caughtUp":
/// that world has reached its minute, "splashing": the logos are still showing, "zoom": the play field's
/// zoom during a stage, else 0}
EMSCRIPTEN_KEEPALIVE const char* verdania_test_state() {
    eng::Director* director = eng::Director::getInstance();
    const auto* app = dynamic_cast<const Verdania::VerdaniaApp*>(director->getRunningScene());
    const web::WebHost* host = web::WebHost::instance();
    const web::WorldBench* bench = host != nullptr ? host->bench() : nullptr;
    char buffer[320];
    std::snprintf(
        buffer, sizeof buffer,
        "{\"app\":%d,\"unlocked\":%d,\"paused\":%s,\"frames\":%llu,\"loading\":%d,\"frameMs\":%.3f,"
        "\"drawnMs\":%.3f,"
        "\"drawCalls\":%d,\"worldFrames\":%ld,\"caughtUp\":%s,\"splashing\":%s,\"zoom\":%.3f}",
        app != nullptr ? app->GetAppState() : 0, Verdania::CSaveData::GetUnLockedStages(),
        app != nullptr && app->GetAppState() >= 5 && Verdania::getMyUtil()->mbPaused ? "true" : "false",
        static_cast<unsigned long long>(director->getTotalFrames()),
        host != nullptr ? host->sink()->picturesLoading() : 0, host != nullptr ? host->lastFrameMs() : 0.0,
        host != nullptr ? host->lastDrawnMs() : 0.0, host != nullptr ? host->sink()->drawCalls() : 0,
        bench != nullptr ? bench->worldFrames() : -1L,
        bench != nullptr && bench->caughtUp() ? "true" : "false",
        app != nullptr && app->mpSplash != nullptr && !app->mpSplash->StepSplash() ? "true" : "false",
        app != nullptr && app->mpMission != nullptr && app->mpMission->mpArena != nullptr
            ? app->mpMission->mpArena->GetWorldZoom()
            : 0.0f);
    g_answer = buffer;
    return g_answer.c_str();
}

/// [{"x", "y"}] in page pixels: the living units of a kind (30 for the Dots), where they stand.
EMSCRIPTEN_KEEPALIVE const char* verdania_test_units(int kind) {
    g_answer = "[";
    // The shared state is made by the game's own start-up; before the title nothing is asked of it.
    const auto* app =
        dynamic_cast<const Verdania::VerdaniaApp*>(eng::Director::getInstance()->getRunningScene());
    if (app == nullptr || app->GetAppState() < 5) {
        g_answer += "]";
        return g_answer.c_str();
    }
    Verdania::CUtil* util = Verdania::getMyUtil();
    auto it = util->mKindListMap.find(kind);
    if (it != util->mKindListMap.end() && it->second != nullptr && web::WebHost::instance() != nullptr) {
        for (const Verdania::CUnitBase* unit : *it->second) {
            // The world layer itself is hidden: the play field shows its picture, drawn in place.
            if (unit == nullptr || unit->miAlive == 0 || unit->mpSprite == nullptr ||
                unit->mpSprite->getParent() == nullptr || !unit->mpSprite->isVisible()) {
                continue;
            }
            const eng::Vec2 at =
                unit->mpSprite->getParent()->convertToWorldSpace(unit->mpSprite->getPosition());
            g_answer += g_answer.size() > 1 ? ",{" : "{";
            appendPoint(g_answer, web::WebHost::instance()->designToPage(at));
            g_answer += "}";
        }
    }
    g_answer += "]";
    return g_answer.c_str();
}

/// [{"x", "y", "tag", "enabled"}] in page pixels: every menu button shown on the running screen.
EMSCRIPTEN_KEEPALIVE const char* verdania_test_buttons() {
    g_answer = "[";
    if (const eng::Node* scene = eng::Director::getInstance()->getRunningScene();
        scene != nullptr && web::WebHost::instance() != nullptr) {
        collectButtons(scene, true, g_answer);
    }
    g_answer += "]";
    return g_answer.c_str();
}
}
