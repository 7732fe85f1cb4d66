// The browser game's frame: the canvas and its WebGL context, the engine's services on the browser
// (drawing, sound, text measurement), fingers from touch, mouse and wheel, the frame loop, and the page being
// hidden and shown again as the app's trips to the background.
#pragma once

#include "engine/base/Types.h"
#include "engine/input/DispatcherTouchSink.h"
#include "engine/input/MousePinch.h"

#include <map>
#include <memory>

namespace web {

class WebFonts;
class WebGLRenderSink;
class WorldBench;

/// Owns the canvas's WebGL context for the life of the page. The game's frame keeps one size
/// (kFrameWidth × kFrameHeight, as the desktop's window at launch), so the game's layout never
/// changes under it; the canvas, at the device's pixel ratio, shows that frame scaled to fit, centred,
/// and finger positions are mapped back into it.
class WebHost {
public:
    static constexpr int kFrameWidth = 1280;
    static constexpr int kFrameHeight = 800;
    /// The mouse's finger; touches are fingers from 1 up.
    static constexpr int kMouseFinger = 0;
    /// The game's design width in points, all of it always on screen.
    static constexpr float kDesignWidth = 960.0f;
    /// Below this many device pixels per design point the standard image set is used.
    static constexpr float kStandardBelow = 1.5f;
    /// Pixels per design point the standard and the high-resolution pictures hold; the canvas is
    /// given no more than the set shown holds.
    static constexpr float kStandardPixelsPerPoint = 1.0f;
    static constexpr float kHighPixelsPerPoint = 2.0f;
    /// The page's wheel deltas in pixels that make one wheel step (a notch of a mouse wheel).
    static constexpr double kWheelPixelsPerStep = 100.0;
    /// How early an animation frame may come and still be the game's next frame (timer jitter).
    static constexpr double kFrameSlackMs = 2.0;

    WebHost();
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// Makes the WebGL context on "#canvas", sets the resource folders, installs the browser's
    /// drawing, sound and text measurement in the engine and listens to fingers and the page's
    /// visibility. False with a log line when WebGL cannot be had.
    bool open();
    /// Launches the game and hands the frame loop to the browser's animation frames.
    void run();

    /// A design point as CSS pixels of the page (for the page's test hook).
    eng::Vec2 designToPage(const eng::Vec2& design) const;
    /// The renderer (valid after open()).
    WebGLRenderSink* sink() const { return m_sink.get(); }
    /// Milliseconds the last frame's update and drawing took.
    double lastFrameMs() const { return m_lastFrameMs; }
    /// In the measuring mode, the same until WebGL had finished drawing the frame; else 0.
    double lastDrawnMs() const { return m_lastDrawnMs; }
    /// The measuring mode's world (index.html?world=STAGE&minutes=M), or null in the game.
    const WorldBench* bench() const { return m_bench.get(); }

    /// The one host of the page (null before it is made).
    static WebHost* instance();

    /// Fingers in CSS pixels of the canvas: 0 began, 1 moved, 2 ended, 3 cancelled.
    void fingers(int phase, int count, const long ids[], const float xs[], const float ys[]);
    /// The mouse in CSS pixels of the canvas: 0 pressed, 1 moved, 2 released, with the button as the
    /// page numbers it (0 left, 2 right). The left button is one finger; a right drag, or a left one
    /// with ctrl held, pinches about the point pressed, as on the desktop. True when taken.
    bool mouse(int phase, int button, bool ctrl, float x, float y);
    /// The wheel turned `steps` notches (away from the player: positive) over a point in CSS pixels:
    /// a pinch about it, as on the desktop. Ignored while a finger is down.
    void wheel(float steps, float x, float y);
    /// Wheel notches from the page's vertical wheel delta and its unit (0 pixels, 1 lines, 2 pages).
    static float wheelSteps(double deltaY, unsigned long deltaMode);
    /// The page was hidden (true) or shown again.
    void visibility(bool hidden);

private:
    void frame();
    void updatePlacement();
    void cancelFingers();
    eng::Vec2 toFrame(float cssX, float cssY) const;

    std::shared_ptr<WebFonts> m_fonts;
    std::unique_ptr<WebGLRenderSink> m_sink;
    std::unique_ptr<WorldBench> m_bench;
    int m_context = 0;
    std::map<long, int> m_fingerIds; // browser touch or mouse id -> engine finger
    std::map<int, eng::Vec2> m_fingerAt;
    eng::DispatcherTouchSink m_touches;
    eng::MousePinch m_pinch{m_touches};
    bool m_inBackground = false;
    double m_lastTime = 0.0;
    double m_nextFrameAt = 0.0;
    double m_lastFrameMs = 0.0;
    double m_lastDrawnMs = 0.0;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    double m_cssWidth = 1.0;
    double m_cssHeight = 1.0;
    float m_placementScale = 1.0f;
    float m_pixelsPerPointCap = 0.0f; // 0 until the picture set is chosen
    float m_placementX = 0.0f;
    float m_placementY = 0.0f;
};

} // namespace web
