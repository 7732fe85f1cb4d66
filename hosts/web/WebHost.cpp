// The canvas, engine services, fingers and the frame loop of the browser game.
#include "hosts/web/WebHost.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/FontMetrics.h"
#include "game/app/AppDelegate.h"
#include "hosts/web/WebAudioEngine.h"
#include "hosts/web/WebFonts.h"
#include "hosts/web/WebGLRenderSink.h"
#include "hosts/web/WorldBench.h"

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace web {

namespace {
WebHost* g_host = nullptr;
constexpr const char* kCanvas = "#canvas";

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void*) {
    std::vector<long> ids;
    std::vector<float> xs;
    std::vector<float> ys;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (t.isChanged) {
            ids.push_back(t.identifier + 1);
            xs.push_back(static_cast<float>(t.targetX));
            ys.push_back(static_cast<float>(t.targetY));
        }
    }
    const int phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? 0
                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? 1
                      : type == EMSCRIPTEN_EVENT_TOUCHEND  ? 2
                                                           : 3;
    g_host->fingers(phase, static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
    // Taken: the page neither scrolls nor zooms, and the browser makes up no mouse events from it.
    return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void*) {
    const int phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? 0 : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? 1 : 2;
    return g_host->mouse(phase, event->button, event->ctrlKey != 0, static_cast<float>(event->targetX),
                         static_cast<float>(event->targetY))
               ? EM_TRUE
               : EM_FALSE;
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* event, void*) {
    g_host->wheel(WebHost::wheelSteps(event->deltaY, event->deltaMode),
                  static_cast<float>(event->mouse.targetX), static_cast<float>(event->mouse.targetY));
    // Taken: the page neither scrolls nor zooms (a trackpad's pinch arrives as a wheel with ctrl held).
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    g_host->visibility(event->hidden != 0);
    return EM_FALSE;
}

void frameLoop() {
    g_host->run();
}

// The text after "name=" in the page address's query, up to the next '&'; "" when it is not there.
std::string queryValue(const char* name) {
    const std::string query = emscripten_run_script_string("location.search");
    const std::string key = std::string(name) + "=";
    for (size_t at = query.find(key); at != std::string::npos; at = query.find(key, at + 1)) {
        if (at == 0 || query[at - 1] == '?' || query[at - 1] == '&') {
            const size_t start = at + key.size();
            return query.substr(start, query.find('&', start) - start);
        }
    }
    return {};
}

int queryNumber(const char* name) {
    const std::string value = queryValue(name);
    return value.empty() ? -1 : std::atoi(value.c_str());
}
} // namespace

WebHost::WebHost() {
    g_host = this;
}

WebHost::~WebHost() {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setRenderSink(nullptr);
    eng::AudioEngine::setInstance(nullptr);
    eng::FontMetrics::setInstance(nullptr);
    m_bench.reset();
    m_sink.reset();
    if (m_context > 0) {
        emscripten_webgl_destroy_context(m_context);
    }
    g_host = nullptr;
}

WebHost* WebHost::instance() {
    return g_host;
}

bool WebHost::open() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    // The loupe and the node-shaped clips count their levels in the stencil buffer.
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    // WebGL 2 where the browser has it (smaller copies of every sheet); the drawing itself needs only 1.
    attributes.majorVersion = 2;
    m_context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (m_context <= 0) {
        attributes.majorVersion = 1;
        m_context = emscripten_webgl_create_context(kCanvas, &attributes);
    }
    if (m_context <= 0 || emscripten_webgl_make_context_current(m_context) != EMSCRIPTEN_RESULT_SUCCESS) {
        eng::log("verdania: no WebGL on this page (%d)", m_context);
        return false;
    }

    eng::FileUtils::getInstance()->setSearchPaths({"/res", "/assets"});
    m_fonts = std::make_shared<WebFonts>();
    eng::FontMetrics::setInstance(std::make_unique<WebFontMetrics>(m_fonts));
    eng::AudioEngine::setInstance(std::make_unique<WebAudioEngine>());
    m_sink = std::make_unique<WebGLRenderSink>(m_fonts);
    if (!m_sink->init()) {
        return false;
    }

    eng::Director* director = eng::Director::getInstance();
    director->getView().setFrameSize(eng::Size(kFrameWidth, kFrameHeight));
    // CSS pixels are 96 to the inch; the device's pixel ratio packs more dots into each.
    director->getView().setDpi(static_cast<float>(96.0 * emscripten_get_device_pixel_ratio()));
    director->setRenderSink(m_sink.get());
    updatePlacement();

    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_wheel_callback(kCanvas, nullptr, EM_TRUE, onWheel);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    return true;
}

void WebHost::run() {
    static bool launched = false;
    if (!launched) {
        launched = true;
        // The high-resolution pictures hold two pixels per point; a screen that shows fewer than
        // kStandardBelow device pixels per point gets the standard set, a quarter of the download.
        // "images=sd" or "images=hd" in the address chooses either.
        const float pixelsPerPoint = m_placementScale * static_cast<float>(kFrameWidth) / kDesignWidth;
        const std::string images = queryValue("images");
        const bool standard = images == "sd" || (images != "hd" && pixelsPerPoint < kStandardBelow);
        Verdania::preferStandardImageSet(standard);
        eng::log("verdania: %s pictures for %.2f device pixels per point",
                 standard ? "standard" : "high-resolution", pixelsPerPoint);
        m_pixelsPerPointCap = standard ? kStandardPixelsPerPoint : kHighPixelsPerPoint;
        updatePlacement();
        if (!Verdania::applicationDidFinishLaunching()) {
            eng::log("verdania: the game did not launch");
            return;
        }
        if (const int stage = queryNumber("world"); stage > 0) {
            // Measuring: the launch set the view up; the screens stay still while one world runs.
            eng::Director::getInstance()->stopAnimation();
            m_bench = std::make_unique<WorldBench>();
            if (!m_bench->begin(stage, std::max(0, queryNumber("minutes")), queryNumber("still") == 1)) {
                m_bench.reset();
                eng::Director::getInstance()->startAnimation();
            }
        }
        m_lastTime = emscripten_get_now();
        emscripten_set_main_loop(frameLoop, 0, EM_FALSE);
        return;
    }
    frame();
}

void WebHost::frame() {
    const double now = emscripten_get_now();
    // The game counts its frames at 60 a second, as on the desktop (the logos' length, a dialog's
    // delay, a double tap): a screen refreshing faster gets a game frame every other animation frame
    // or so, not one each.
    const double interval = eng::Director::getInstance()->getAnimationInterval() * 1000.0;
    if (now < m_nextFrameAt - kFrameSlackMs) {
        return;
    }
    m_nextFrameAt = std::max(m_nextFrameAt + interval, now);
    m_pinch.update(static_cast<uint32_t>(now));
    // Live play follows the clock, but a stall (a tab in the background) does not jump the world ahead.
    const float dt = static_cast<float>(std::clamp((now - m_lastTime) / 1000.0, 0.0, 0.1));
    m_lastTime = now;
    updatePlacement();
    if (m_bench) {
        m_bench->frame(*m_sink);
        m_lastFrameMs = emscripten_get_now() - now;
        // Measuring: wait for the drawing itself too, so the figure holds the rasteriser's time (a
        // pixel read back waits for every draw before it; WebGL's finish does not).
        uint8_t pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        m_lastDrawnMs = emscripten_get_now() - now;
        return;
    }
    eng::Director::getInstance()->mainLoop(dt);
    m_lastFrameMs = emscripten_get_now() - now;
}

void WebHost::updatePlacement() {
    double cssW = 0;
    double cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    if (cssW <= 0 || cssH <= 0) {
        return;
    }
    double ratio = emscripten_get_device_pixel_ratio();
    // No more pixels than the pictures hold: past that the drawing buffer only multiplies the pixels
    // every sprite fills (a software renderer's whole cost), and the page scales it up just as well.
    const double pixelsPerPoint =
        std::min(cssW * ratio / kFrameWidth, cssH * ratio / kFrameHeight) * kFrameWidth / kDesignWidth;
    if (m_pixelsPerPointCap > 0 && pixelsPerPoint > m_pixelsPerPointCap) {
        ratio *= m_pixelsPerPointCap / pixelsPerPoint;
    }
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    if (w != m_canvasWidth || h != m_canvasHeight) {
        emscripten_set_canvas_element_size(kCanvas, w, h);
        m_canvasWidth = w;
        m_canvasHeight = h;
    }
    m_cssWidth = cssW;
    m_cssHeight = cssH;
    m_placementScale = std::min(static_cast<float>(w) / kFrameWidth, static_cast<float>(h) / kFrameHeight);
    m_placementX = (static_cast<float>(w) - kFrameWidth * m_placementScale) / 2;
    m_placementY = (static_cast<float>(h) - kFrameHeight * m_placementScale) / 2;
    m_sink->setOutputSize(w, h);
    m_sink->setFramePlacement(m_placementScale, m_placementX, m_placementY);
}

eng::Vec2 WebHost::designToPage(const eng::Vec2& design) const {
    const eng::Vec2 frame = eng::Director::getInstance()->getView().convertToScreen(design);
    const float toCssX = static_cast<float>(m_cssWidth) / static_cast<float>(std::max(1, m_canvasWidth));
    const float toCssY = static_cast<float>(m_cssHeight) / static_cast<float>(std::max(1, m_canvasHeight));
    return eng::Vec2((frame.x * m_placementScale + m_placementX) * toCssX,
                     (frame.y * m_placementScale + m_placementY) * toCssY);
}

void WebHost::fingers(int phase, int count, const long ids[], const float xs[], const float ys[]) {
    std::vector<eng::FingerPoint> moved;
    for (int i = 0; i < count; ++i) {
        auto known = m_fingerIds.find(ids[i]);
        if (phase == 0) {
            if (known != m_fingerIds.end()) {
                continue;
            }
            // Touches are numbered from 1 in the order they land, reusing the smallest free number.
            int id = ids[i] == 0 ? kMouseFinger : 1;
            while (ids[i] != 0 && std::any_of(m_fingerIds.begin(), m_fingerIds.end(),
                                              [id](const auto& entry) { return entry.second == id; })) {
                ++id;
            }
            known = m_fingerIds.emplace(ids[i], id).first;
        } else if (known == m_fingerIds.end()) {
            continue;
        }
        const eng::Vec2 at = toFrame(xs[i], ys[i]);
        moved.push_back({known->second, at.x, at.y});
        m_fingerAt[known->second] = at;
        if (phase >= 2) {
            m_fingerAt.erase(known->second);
            m_fingerIds.erase(known);
        }
    }
    if (moved.empty()) {
        return;
    }
    switch (phase) {
    case 0:
        m_touches.touchesBegan(moved);
        break;
    case 1:
        m_touches.touchesMoved(moved);
        break;
    case 2:
        m_touches.touchesEnded(moved);
        break;
    default:
        m_touches.touchesCancelled(moved);
        break;
    }
}

eng::Vec2 WebHost::toFrame(float cssX, float cssY) const {
    const double toCanvasX = m_canvasWidth / m_cssWidth;
    const double toCanvasY = m_canvasHeight / m_cssHeight;
    return eng::Vec2((static_cast<float>(cssX * toCanvasX) - m_placementX) / m_placementScale,
                     (static_cast<float>(cssY * toCanvasY) - m_placementY) / m_placementScale);
}

bool WebHost::mouse(int phase, int button, bool ctrl, float x, float y) {
    const long mouseId = 0;
    const bool mouseDown = m_fingerIds.count(mouseId) != 0;
    const bool dragPinch = m_pinch.kind() == eng::MousePinch::Kind::Drag;
    const eng::Vec2 at = toFrame(x, y);
    switch (phase) {
    case 0:
        if (mouseDown || dragPinch) {
            return true;
        }
        m_pinch.end();
        if (button == 2 || (button == 0 && ctrl)) {
            m_pinch.beginDrag(at.x, at.y);
            return true;
        }
        if (button != 0) {
            return false;
        }
        fingers(0, 1, &mouseId, &x, &y);
        return true;
    case 1:
        if (mouseDown) {
            fingers(1, 1, &mouseId, &x, &y);
        } else if (dragPinch) {
            m_pinch.dragTo(at.y);
        } else if (m_pinch.active()) {
            // The wheel pinched about where the pointer was; a pointer on the move has left it.
            m_pinch.end();
        } else {
            return false;
        }
        return true;
    default:
        if (dragPinch && (button == 0 || button == 2)) {
            m_pinch.end();
            return true;
        }
        if (mouseDown && button == 0) {
            fingers(2, 1, &mouseId, &x, &y);
            return true;
        }
        return false;
    }
}

float WebHost::wheelSteps(double deltaY, unsigned long deltaMode) {
    // A notch is 100 pixels in the browsers' pixel unit and three lines in their line unit; the page
    // unit is rare and counts as a notch. Down the page (positive) is towards the player: zoom out.
    const double notches = deltaMode == 0   ? deltaY / kWheelPixelsPerStep
                           : deltaMode == 1 ? deltaY / 3.0
                                            : deltaY;
    return static_cast<float>(-notches);
}

void WebHost::wheel(float steps, float x, float y) {
    if (!m_fingerIds.empty()) {
        return;
    }
    const eng::Vec2 at = toFrame(x, y);
    m_pinch.wheel(steps, at.x, at.y, static_cast<uint32_t>(emscripten_get_now()));
}

void WebHost::cancelFingers() {
    std::vector<eng::FingerPoint> down;
    for (const auto& [id, at] : m_fingerAt) {
        down.push_back({id, at.x, at.y});
    }
    m_fingerIds.clear();
    m_fingerAt.clear();
    if (!down.empty()) {
        m_touches.touchesCancelled(down);
    }
    m_pinch.end(true);
}

void WebHost::visibility(bool hidden) {
    if (hidden && !m_inBackground) {
        m_inBackground = true;
        cancelFingers();
        Verdania::applicationDidEnterBackground();
    } else if (!hidden && m_inBackground) {
        m_inBackground = false;
        m_lastTime = emscripten_get_now();
        Verdania::applicationWillEnterForeground();
    }
}

} // namespace web
