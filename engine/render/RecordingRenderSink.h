// A backend for tests: keeps the commands of the last frame so a test can read what would be drawn.
#pragma once

#include "engine/render/RenderSink.h"

#include <vector>

namespace eng {

/// Records every command in order. beginFrame forgets the previous frame's commands.
class RecordingRenderSink final : public RenderSink {
public:
    /// Forgets the previous frame and remembers this frame's info.
    void beginFrame(const FrameInfo& frame) override;
    /// Records the quad.
    void drawQuad(const QuadCommand& quad) override { m_commands.emplace_back(quad); }
    /// Records the rectangle.
    void drawRect(const RectCommand& rect) override { m_commands.emplace_back(rect); }
    /// Records the polygon.
    void drawPolygon(const PolygonCommand& polygon) override { m_commands.emplace_back(polygon); }
    /// Records the text.
    void drawText(const TextCommand& text) override { m_commands.emplace_back(text); }
    /// Records the clip start.
    void beginClip(const ClipBeginCommand& clip) override { m_commands.emplace_back(clip); }
    /// Records the end of a node-shaped stencil.
    void endClipStencil() override { m_commands.emplace_back(ClipStencilEndCommand{}); }
    /// Records the clip end.
    void endClip() override { m_commands.emplace_back(ClipEndCommand{}); }
    /// Records the target start.
    void beginTarget(const TargetBeginCommand& target) override { m_commands.emplace_back(target); }
    /// Records the target end.
    void endTarget(const TargetEndCommand& target) override { m_commands.emplace_back(target); }
    /// Counts the finished frame.
    void endFrame() override { ++m_framesEnded; }

    /// The commands of the current (or last finished) frame, in draw order.
    const std::vector<RenderCommand>& commands() const { return m_commands; }
    /// Only the commands of kind T, in draw order (copies, for easy assertions).
    template <typename T> std::vector<T> commandsOf() const {
        std::vector<T> out;
        for (const RenderCommand& c : m_commands) {
            if (const T* t = std::get_if<T>(&c)) {
                out.push_back(*t);
            }
        }
        return out;
    }
    /// The info given to the last beginFrame.
    const FrameInfo& frame() const { return m_frame; }
    /// How many frames have been started.
    int framesBegun() const { return m_framesBegun; }
    /// How many frames have been finished.
    int framesEnded() const { return m_framesEnded; }

private:
    std::vector<RenderCommand> m_commands;
    FrameInfo m_frame;
    int m_framesBegun = 0;
    int m_framesEnded = 0;
};

} // namespace eng
