// A stage's world stepped and drawn without the game's screens, for measuring frames in the browser.
#include "hosts/web/WorldBench.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "game/forest/CUnitRender.h"
#include "hosts/web/WebGLRenderSink.h"

namespace web {

// Runs a stage's world for timing: begin() builds it and sets the target frame count, then frame()
// is called once per page frame. Until the target is reached, each call steps a batch of world
// frames; later calls step one, or none for a still world. Every call ends by drawing, so catching
// up is visible too.
bool WorldBench::begin(int stage, int minutes, bool still) {
    m_still = still;
    Verdania::CStageRun::StartUp();
    if (!m_run.Begin(stage)) {
        eng::log("WorldBench: the world of stage %d was not built", stage);
        return false;
    }
    m_targetFrames = static_cast<long>(minutes) * Verdania::CStageRun::kFramesPerMinute;
    eng::log("WorldBench: stage %d, catching up to minute %d", stage, minutes);
    return true;
}

void WorldBench::frame(WebGLRenderSink& sink) {
    if (!caughtUp()) {
        // The target is tested before each step so a batch never overshoots: a target of 1000
        // takes four batches of 240 and one of 40.
        for (int i = 0; i < kCatchUpFramesPerCall && !caughtUp(); ++i) {
            m_run.StepFrame();
        }
        if (caughtUp()) {
            eng::log("WorldBench: minute reached after %ld world frames", m_run.GetFrames());
        }
    } else if (!m_still) {
        m_run.StepFrame();
    }
    eng::Node* world = m_run.GetWorld();
    eng::Node* scene = world != nullptr ? world->getParent() : nullptr;
    const eng::View& view = eng::Director::getInstance()->getView();
    eng::FrameInfo info;
    info.designSize = view.getDesignResolutionSize();
    info.frameSize = view.getFrameSize();
    info.viewport = view.getViewPortRect();
    info.scaleX = view.getScaleX();
    info.scaleY = view.getScaleY();
    info.frameNumber = static_cast<uint64_t>(m_run.GetFrames());
    sink.beginFrame(info);
    // Without a scene the frame is still begun and ended, just with nothing drawn in it.
    if (scene != nullptr) {
        m_visitor.render(*scene, sink);
    }
    sink.endFrame();
}

} // namespace web
