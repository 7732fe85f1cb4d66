// Window, engine services and the frame loop of the desktop game.
#include "hosts/desktop/DesktopHost.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/FontMetrics.h"
#include "hosts/desktop/FontLibrary.h"
#include "hosts/desktop/SdlAudioEngine.h"
#include "hosts/desktop/SdlFontMetrics.h"
#include "hosts/desktop/SdlRenderSink.h"
#include "hosts/desktop/WindowMemory.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// Hands the mapper's fingers to whatever sink the game installed, if any.
class DesktopHost::ForwardingSink final : public eng::TouchSink {
public:
    explicit ForwardingSink(eng::TouchSink*& target) : m_target(target) {}
    void touchesBegan(const std::vector<eng::FingerPoint>& f) override {
        if (m_target) m_target->touchesBegan(f);
    }
    void touchesMoved(const std::vector<eng::FingerPoint>& f) override {
        if (m_target) m_target->touchesMoved(f);
    }
    void touchesEnded(const std::vector<eng::FingerPoint>& f) override {
        if (m_target) m_target->touchesEnded(f);
    }
    void touchesCancelled(const std::vector<eng::FingerPoint>& f) override {
        if (m_target) m_target->touchesCancelled(f);
    }

private:
    eng::TouchSink*& m_target;
};

namespace {
// The folders the game's files are looked up in. A program of the build tree reads the build's
// resources and the source tree's assets, then the installed data folder beside it (absent there).
// An installed program (its data folder holds the species table) reads only its own data: the build
// tree it was made in may since hold another version of the game, or be half rebuilt.
std::vector<std::string> dataFolders() {
    std::string installed;
    if (char* base = SDL_GetBasePath()) {
        installed = (std::filesystem::path(base) / VERDANIA_INSTALLED_DATA_DIR).lexically_normal().string();
        SDL_free(base);
    }
    std::error_code error;
    if (!installed.empty() && std::filesystem::is_regular_file(installed + "/data/char_para.dat", error)) {
        return {installed};
    }
    std::vector<std::string> folders = {VERDANIA_RESOURCE_DIR, VERDANIA_ASSET_DIR};
    if (!installed.empty()) {
        folders.push_back(installed);
    }
    return folders;
}
} // namespace

DesktopHost::DesktopHost(HostOptions options) : m_options(std::move(options)) {}

DesktopHost::~DesktopHost() { close(); }

bool DesktopHost::open() {
    const bool offscreen = !m_options.screenshotPath.empty();
    if (offscreen && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        // A screenshot opens no window, but SDL's video still wants a driver: the offscreen one needs no
        // display.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The mouse is handled as the one finger; real touches come as fingers and their made-up mouse
    // events are filtered, so SDL must not also turn the mouse into fingers.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        eng::log("verdania: SDL did not start (%s)", SDL_GetError());
        return false;
    }
    m_sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);

    if (offscreen) {
        // Nobody sees an offscreen frame, and presenting one through the offscreen driver's window
        // costs more than drawing it: draw straight into a picture of the frame's size instead.
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_options.width, m_options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = m_surface != nullptr ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    } else {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        bool fullscreen = m_options.fullscreen;
        m_windowedWidth = m_options.width;
        m_windowedHeight = m_options.height;
        if (!m_options.sizeGiven) {
            if (const auto last = readWindowPlacement(m_windowFile)) {
                m_windowedWidth = last->width;
                m_windowedHeight = last->height;
                fullscreen = fullscreen || last->fullscreen;
            }
        }
        if (fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        m_window = SDL_CreateWindow("Verdania", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    m_windowedWidth, m_windowedHeight, flags);
        if (m_window == nullptr) {
            eng::log("verdania: no window (%s)", SDL_GetError());
            return false;
        }
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (m_renderer == nullptr) {
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (m_renderer == nullptr) {
        eng::log("verdania: no renderer (%s)", SDL_GetError());
        return false;
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths(dataFolders());

    m_fonts = std::make_shared<FontLibrary>();
    eng::FontMetrics::setInstance(std::make_unique<SdlFontMetrics>(m_fonts));
    eng::AudioEngine::setInstance(std::make_unique<SdlAudioEngine>());
    m_sink = std::make_unique<SdlRenderSink>(m_renderer, m_fonts, m_surface);
    m_forwarder = std::make_unique<ForwardingSink>(m_touchSink);
    m_input = std::make_unique<InputMapper>(*m_forwarder);

    eng::Director* director = eng::Director::getInstance();
    director->getView().setFrameSize(eng::Size(static_cast<float>(m_options.width), static_cast<float>(m_options.height)));
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        director->getView().setDpi(dpi);
    }
    director->setRenderSink(m_sink.get());
    updatePlacement();
    return true;
}

// Fits the frame into the output at one scale for both axes and centres it. A 1280x800 frame in a
// 1920x1080 output gets min(1.5, 1.35) = 1.35, so it covers 1728x1080 with bars of 96 pixels left
// and right. Needs the renderer, sink and input mapper made by open().
void DesktopHost::updatePlacement() {
    int outW = 0;
    int outH = 0;
    int winW = 0;
    int winH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outW, &outH);
    if (m_window != nullptr) {
        SDL_GetWindowSize(m_window, &winW, &winH);
    } else {
        // Offscreen there is no window, so window units and output pixels are the same.
        winW = outW;
        winH = outH;
    }
    // A size of zero would lead to a division by zero below; the last good placement stays in
    // force.
    if (outW <= 0 || outH <= 0 || winW <= 0 || winH <= 0) {
        return;
    }
    const float frameW = static_cast<float>(m_options.width);
    const float frameH = static_cast<float>(m_options.height);
    m_placementScale = std::min(static_cast<float>(outW) / frameW, static_cast<float>(outH) / frameH);
    m_placementX = (static_cast<float>(outW) - frameW * m_placementScale) / 2;
    m_placementY = (static_cast<float>(outH) - frameH * m_placementScale) / 2;
    m_sink->setFramePlacement(m_placementScale, m_placementX, m_placementY);
    // Window units to output pixels (high-density screens), then output pixels to frame pixels.
    const float dpiX = static_cast<float>(outW) / static_cast<float>(winW);
    const float dpiY = static_cast<float>(outH) / static_cast<float>(winH);
    // Inverts the placement: frame = window * dpi / scale - offset / scale. In the example above,
    // with a dpi factor of 1, window x 96 gives 71.1 - 71.1 = 0, the left edge of the frame.
    m_input->setMapping(static_cast<float>(winW), static_cast<float>(winH), dpiX / m_placementScale,
                        dpiY / m_placementScale, -m_placementX / m_placementScale, -m_placementY / m_placementScale);
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event, const AppCallbacks& callbacks) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updatePlacement();
        noteWindowedSize();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_input->cancelAll();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!m_inBackground) {
            m_inBackground = true;
            m_input->cancelAll();
            if (callbacks.enterBackground) {
                callbacks.enterBackground();
            }
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (m_inBackground) {
            m_inBackground = false;
            if (callbacks.enterForeground) {
                callbacks.enterForeground();
            }
        }
        break;
    default:
        break;
    }
}

int DesktopHost::run(const AppCallbacks& callbacks) {
    if (m_renderer == nullptr) {
        return 1;
    }
    if (callbacks.launch && !callbacks.launch()) {
        eng::log("verdania: the game did not launch");
        return 1;
    }
    eng::Director* director = eng::Director::getInstance();
    // A recorded session also steps whole frames, so its replay sees the same game.
    const bool fixedStep = !m_options.screenshotPath.empty() || !m_options.recordPath.empty();
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    long framesDrawn = 0;
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                // A closed window and SIGTERM (SDL turns both into SDL_QUIT) end the game as the
                // background does, so a mission's forest power and found species are saved.
                if (!m_inBackground && callbacks.enterBackground) {
                    m_inBackground = true;
                    callbacks.enterBackground();
                }
                running = false;
            } else if (event.type == SDL_WINDOWEVENT) {
                handleWindowEvent(event.window, callbacks);
            } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0 &&
                       m_window != nullptr) {
                const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            } else {
                m_input->handleEvent(event, SDL_GetModState());
            }
        }
        m_input->update(SDL_GetTicks());

        const Uint64 now = SDL_GetPerformanceCounter();
        const double interval = director->getAnimationInterval();
        double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        if (!fixedStep && elapsed < interval) {
            // Vsync may be off or slower than the game's frame interval: wait out the rest.
            SDL_Delay(static_cast<Uint32>((interval - elapsed) * 1000.0));
            continue;
        }
        last = now;
        // A screenshot steps exactly one interval per frame so the same run draws the same picture;
        // live play follows the clock, but a stall (a dragged window) does not jump the world ahead.
        const float dt = fixedStep ? static_cast<float>(interval) : static_cast<float>(std::min(elapsed, 0.1));
        const bool isLastFrame = m_options.frames > 0 && framesDrawn + 1 >= m_options.frames;
        if (isLastFrame && fixedStep) {
            m_sink->requestScreenshot(m_options.screenshotPath);
        }
        if (director->mainLoop(dt)) {
            ++framesDrawn;
        } else {
            SDL_Delay(16); // in the background: nothing to draw
        }
        if (m_options.frames > 0 && framesDrawn >= m_options.frames) {
            running = false;
        }
    }
    if (fixedStep && !m_sink->screenshotWritten()) {
        eng::log("verdania: the screenshot %s was not written", m_options.screenshotPath.c_str());
        return 1;
    }
    if (fixedStep) {
        eng::logInfo("verdania: wrote %s after %ld frames", m_options.screenshotPath.c_str(), framesDrawn);
    }
    return 0;
}

void DesktopHost::noteWindowedSize() {
    if (m_window == nullptr || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0) {
        return;
    }
    SDL_GetWindowSize(m_window, &m_windowedWidth, &m_windowedHeight);
}

void DesktopHost::close() {
    if (m_window != nullptr && !m_windowFile.empty()) {
        const bool fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
        writeWindowPlacement(m_windowFile, {m_windowedWidth, m_windowedHeight, fullscreen});
    }
    eng::Director* director = eng::Director::getInstance();
    // The scene's nodes may still hold sounds and fonts: end it before the services go.
    director->reset();
    director->setRenderSink(nullptr);
    eng::AudioEngine::setInstance(nullptr);
    eng::FontMetrics::setInstance(nullptr);
    m_input.reset();
    m_forwarder.reset();
    m_sink.reset();
    m_fonts.reset();
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
        m_surface = nullptr;
    }
    if (m_sdlStarted) {
        IMG_Quit();
        SDL_Quit();
        m_sdlStarted = false;
    }
}

} // namespace desktop
