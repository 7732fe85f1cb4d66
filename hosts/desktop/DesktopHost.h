// The desktop game's frame: the window, the engine's services on SDL (drawing, sound, text
// measurement), the frame loop, and the app's trips to the background and back.
#pragma once

#include "hosts/desktop/HostOptions.h"
#include "hosts/desktop/InputMapper.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace desktop {

class FontLibrary;
class SdlRenderSink;

/// Owns SDL for the life of the game. The game's frame keeps the size it had at launch (so the
/// game's layout never changes under it); a resized or fullscreen window shows that frame scaled to
/// fit, centred, and pointer positions are mapped back into it.
class DesktopHost {
public:
    /// What the game does at launch, on entering the background (minimised, and on the way out when
    /// the window is closed or the process gets SIGTERM) and on coming back.
    struct AppCallbacks {
        std::function<bool()> launch;
        std::function<void()> enterBackground;
        std::function<void()> enterForeground;
    };

    explicit DesktopHost(HostOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Starts SDL, opens the window (for a screenshot: no window, the software renderer draws into a
    /// picture of the frame's size, the same pixels on every machine), sets
    /// the resource folders and installs the SDL drawing, sound and text measurement in the engine.
    /// False with a log line when no window or renderer can be had.
    bool open();
    /// Keeps the window's size and full-screen state in the file at `path` (read by open() unless
    /// --size was given, written when the host closes). Without it the window is not remembered.
    void rememberWindowIn(std::string path) { m_windowFile = std::move(path); }
    /// Where the fingers go (not owned; null ignores input).
    void setTouchSink(eng::TouchSink* sink) { m_touchSink = sink; }
    /// Launches the game and runs frames until the window closes or the frame count is reached;
    /// the process exit code (1 when a requested screenshot was not written).
    int run(const AppCallbacks& callbacks);

    /// The renderer (valid after open()).
    SDL_Renderer* renderer() const { return m_renderer; }

private:
    class ForwardingSink;

    void updatePlacement();
    void handleWindowEvent(const SDL_WindowEvent& event, const AppCallbacks& callbacks);
    void close();
    void noteWindowedSize();

    HostOptions m_options;
    SDL_Window* m_window = nullptr;   // null offscreen
    SDL_Surface* m_surface = nullptr; // what is drawn into offscreen
    SDL_Renderer* m_renderer = nullptr;
    std::shared_ptr<FontLibrary> m_fonts;
    std::unique_ptr<SdlRenderSink> m_sink;
    std::unique_ptr<ForwardingSink> m_forwarder;
    std::unique_ptr<InputMapper> m_input;
    eng::TouchSink* m_touchSink = nullptr;
    std::string m_windowFile;
    // The window's size the last time it was not full screen: what the next run opens at.
    int m_windowedWidth = 0;
    int m_windowedHeight = 0;
    bool m_sdlStarted = false;
    bool m_inBackground = false;
    float m_placementScale = 1.0f;
    float m_placementX = 0.0f;
    float m_placementY = 0.0f;
};

} // namespace desktop
