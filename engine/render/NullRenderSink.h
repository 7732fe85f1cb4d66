// The headless backend: accepts every command and draws nothing.
#pragma once

#include "engine/render/RenderSink.h"

namespace eng {

/// A sink that ignores every command; the director's default, and the simulator's.
class NullRenderSink final : public RenderSink {
public:
    /// Does nothing.
    void beginFrame(const FrameInfo&) override {}
    /// Does nothing.
    void drawQuad(const QuadCommand&) override {}
    /// Does nothing.
    void drawRect(const RectCommand&) override {}
    /// Does nothing.
    void drawPolygon(const PolygonCommand&) override {}
    /// Does nothing.
    void drawText(const TextCommand&) override {}
    /// Does nothing.
    void beginClip(const ClipBeginCommand&) override {}
    /// Does nothing.
    void endClipStencil() override {}
    /// Does nothing.
    void endClip() override {}
    /// Does nothing.
    void beginTarget(const TargetBeginCommand&) override {}
    /// Does nothing.
    void endTarget(const TargetEndCommand&) override {}
    /// Does nothing.
    void endFrame() override {}
};

} // namespace eng
