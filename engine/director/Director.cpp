// The frame loop and scene switching.
#include "engine/director/Director.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/textures/SpriteFrame.h"

namespace eng {

// Steps the engine frame by frame and holds the references that keep the running and queued scenes
// alive. mainLoop gates stepFrame, which makes any queued scene switch, advances the scheduler and
// then the actions, draws, and drains the autorelease pool. replaceScene only queues while a scene
// is running, so a scene is not torn down while its own update is on the call stack. The queued
// scene's retain passes to m_runningScene at the switch.
Director* Director::getInstance() {
    // Never destroyed: nodes held by other long-lived objects may still be released during exit, and
    // their destructors reach the director's scheduler and action manager.
    static Director* director = new Director();
    return director;
}

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director::runWithScene: refused a null scene");
        return;
    }
    // This and replaceScene hand over to each other on opposite tests, so the calls cannot loop.
    if (m_runningScene != nullptr) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    m_runningScene = scene;
    scene->onEnter();
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director::replaceScene: refused a null scene");
        return;
    }
    if (m_runningScene == nullptr) {
        runWithScene(scene);
        return;
    }
    // Retaining before the release keeps a scene alive when it is queued twice. If B and then C
    // are queued in one frame, B is released without entering.
    scene->retain();
    ENG_SAFE_RELEASE_NULL(m_nextScene);
    m_nextScene = scene;
}

void Director::switchToNextScene() {
    Scene* next = m_nextScene;
    // Cleared before the hooks run, so a replaceScene call from onExit or onEnter stays queued for
    // the next frame.
    m_nextScene = nullptr;
    // Queuing the running scene took a second reference, which is given back here without an exit
    // or enter.
    if (next == m_runningScene) {
        next->release();
        return;
    }
    if (m_runningScene != nullptr) {
        m_runningScene->onExit();
        m_runningScene->cleanup();
        m_runningScene->release();
    }
    m_runningScene = next;
    m_runningScene->onEnter();
}

bool Director::mainLoop(float dt) {
    if (!m_animating) {
        return false;
    }
    stepFrame(dt);
    return true;
}

void Director::stepFrame(float dt) {
    m_deltaTime = dt;
    if (m_nextScene != nullptr) {
        switchToNextScene();
    }
    // Pausing skips only the clocks, so a queued scene still takes over.
    if (!m_paused) {
        m_scheduler.update(dt);
        m_actionManager.update(dt);
    }
    if (m_drawing) {
        drawScene();
    }
    AutoreleasePool::instance().clear();
    ++m_totalFrames;
}

void Director::drawScene() {
    FrameInfo frame;
    frame.designSize = m_view.getDesignResolutionSize();
    frame.frameSize = m_view.getFrameSize();
    frame.viewport = m_view.getViewPortRect();
    frame.scaleX = m_view.getScaleX();
    frame.scaleY = m_view.getScaleY();
    frame.frameNumber = m_totalFrames;
    m_sink->beginFrame(frame);
    if (m_runningScene != nullptr) {
        m_visitor.render(*m_runningScene, *m_sink);
    }
    m_sink->endFrame();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        log("Director::setAnimationInterval: refused %g s, the interval must be positive", seconds);
        return;
    }
    m_animationInterval = seconds;
}

void Director::setContentScaleFactor(float factor) {
    if (factor <= 0) {
        log("Director::setContentScaleFactor: refused %g, the factor must be positive", factor);
        return;
    }
    m_contentScaleFactor = factor;
    // Frames turn their pixel rects into points with the same factor.
    SpriteFrame::setContentScaleFactor(factor);
}

void Director::reset() {
    ENG_SAFE_RELEASE_NULL(m_nextScene);
    if (m_runningScene != nullptr) {
        m_runningScene->onExit();
        m_runningScene->cleanup();
        ENG_SAFE_RELEASE_NULL(m_runningScene);
    }
    // Drained before the clocks are emptied, so anything a destructor schedules here is dropped
    // too.
    AutoreleasePool::instance().clear();
    m_scheduler.unscheduleAll();
    m_actionManager.removeAllActions();
    m_view = View();
    m_sink = &m_nullSink;
    m_drawing = true;
    m_animationInterval = 1.0 / 60.0;
    m_animating = true;
    m_paused = false;
    m_contentScaleFactor = 1.0f;
    SpriteFrame::setContentScaleFactor(1.0f);
    m_totalFrames = 0;
    m_deltaTime = 0.0f;
}

} // namespace eng
