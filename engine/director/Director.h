// The director: the one object that owns the running scene, the frame clock (scheduler, actions) and
// the view, and steps the whole engine one frame at a time for the host.
#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/director/Scheduler.h"
#include "engine/director/View.h"
#include "engine/render/NullRenderSink.h"
#include "engine/render/RenderVisitor.h"

#include <cstdint>

namespace eng {

class Scene;

/// The engine's frame loop. A frame runs node updates and timed callbacks, then actions, then draws the
/// running scene to the render sink, then drains the autorelease pool.
class Director {
public:
    /// The one director, created on first use.
    static Director* getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// Makes the scene the running one at once (it enters) and starts the frame loop. With a scene
    /// already running this acts as replaceScene.
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the start of the next frame: the old one exits, is cleaned up and
    /// released, the new one enters. Safe to call from inside the old scene's own update.
    void replaceScene(Scene* scene);
    /// The running scene, or nullptr.
    Scene* getRunningScene() const { return m_runningScene; }

    /// The host's per-frame call: steps one frame of `dt` seconds unless the loop is stopped; returns
    /// whether it stepped.
    bool mainLoop(float dt);
    /// Steps one frame of `dt` seconds whether or not the loop is stopped (tests, the simulator).
    void stepFrame(float dt);
    /// Sets the intended time between frames in seconds (the host paces itself by it).
    void setAnimationInterval(double seconds);
    /// The intended time between frames in seconds (1/60 by default).
    double getAnimationInterval() const { return m_animationInterval; }
    /// Stops the frame loop: mainLoop steps nothing until startAnimation.
    void stopAnimation() { m_animating = false; }
    /// Restarts the frame loop.
    void startAnimation() { m_animating = true; }
    /// True while the frame loop runs.
    bool isAnimating() const { return m_animating; }
    /// Freezes updates, schedules and actions; frames are still drawn.
    void pause() { m_paused = true; }
    /// Lets updates, schedules and actions run again.
    void resume() { m_paused = false; }
    /// True while paused.
    bool isPaused() const { return m_paused; }

    /// The node-update and timed-callback clock.
    Scheduler& getScheduler() { return m_scheduler; }
    /// The action clock.
    ActionManager& getActionManager() { return m_actionManager; }
    /// The view (frame size, design resolution, dots per inch).
    View& getView() { return m_view; }
    /// Same as getView, for callers that expect a pointer.
    View* getOpenGLView() { return &m_view; }
    /// The design resolution in points.
    Size getWinSize() const { return m_view.getDesignResolutionSize(); }
    /// The visible part of the design area in points.
    Size getVisibleSize() const { return m_view.getVisibleSize(); }
    /// The design point at the lower-left corner of the screen.
    Vec2 getVisibleOrigin() const { return m_view.getVisibleOrigin(); }
    /// A screen point (pixels, y down) as a design point (y up).
    Vec2 convertToGL(const Vec2& screen) const { return m_view.convertToGL(screen); }
    /// Sets image pixels per design point (2 for the high-resolution image set); must be positive.
    void setContentScaleFactor(float factor);
    /// Image pixels per design point (1 by default).
    float getContentScaleFactor() const { return m_contentScaleFactor; }
    /// Draws frames to `sink` (not owned; it must outlive its use); nullptr returns to the null sink.
    void setRenderSink(RenderSink* sink) { m_sink = sink != nullptr ? sink : &m_nullSink; }
    /// The sink frames are drawn to.
    RenderSink& getRenderSink() { return *m_sink; }
    /// With false, frames step without drawing anything: neither the scene nor render textures are
    /// drawn (a simulation nobody watches). On by default and after reset.
    void setDrawing(bool on) { m_drawing = on; }
    /// False while frames step undrawn.
    bool isDrawing() const { return m_drawing; }
    /// Frames stepped since start (or the last reset).
    uint64_t getTotalFrames() const { return m_totalFrames; }
    /// The dt of the last stepped frame, seconds.
    float getDeltaTime() const { return m_deltaTime; }

    /// Ends the running and pending scenes, forgets every schedule and action, drains the pool and
    /// restores every setting to its default. Tests call it between cases.
    void reset();

private:
    Director() = default;
    ~Director() = delete;
    void switchToNextScene();
    void drawScene();

    Scheduler m_scheduler;
    ActionManager m_actionManager;
    View m_view;
    NullRenderSink m_nullSink;
    RenderSink* m_sink = &m_nullSink;
    bool m_drawing = true;
    RenderVisitor m_visitor;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_paused = false;
    float m_contentScaleFactor = 1.0f;
    uint64_t m_totalFrames = 0;
    float m_deltaTime = 0.0f;
};

} // namespace eng
