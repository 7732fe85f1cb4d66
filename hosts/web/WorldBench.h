// The page's measuring mode (index.html?world=STAGE&minutes=M): a stage's world run on its own to
// minute M as fast as the page allows, then stepped and drawn once per frame, so its frame time can be
// read in the browser. With "&still=1" the world stops at minute M and the same frame is drawn again
// and again, so two builds' pictures of it can be compared pixel for pixel.
#pragma once

#include "engine/render/RenderVisitor.h"
#include "game/app/CStageRun.h"

namespace web {

class WebGLRenderSink;

/// Builds the world of one stage through the game's stage runner (its start-up and the unit sheets
/// included), catches up to the asked minute a slice per frame, then steps one world frame per page
/// frame and draws the world's scene through the renderer.
class WorldBench {
public:
    /// World frames stepped per page frame while catching up.
    static constexpr int kCatchUpFramesPerCall = 240;

    /// Starts the game's services and builds the stage's world; false (logged) when it cannot be built.
    /// A still world is no longer stepped once it has reached its minute.
    bool begin(int stage, int minutes, bool still);
    /// One page frame: catch up, or one world step and a drawn frame.
    void frame(WebGLRenderSink& sink);
    /// True once the world has reached the asked minute.
    bool caughtUp() const { return m_run.GetFrames() >= m_targetFrames; }
    /// World frames stepped so far.
    long worldFrames() const { return m_run.GetFrames(); }

private:
    Verdania::CStageRun m_run;
    eng::RenderVisitor m_visitor;
    long m_targetFrames = 0;
    bool m_still = false;
};

} // namespace web
