// The walk that turns a scene into draw commands: nodes add their commands in tree order, and the
// visitor hands them to the sink ordered by global z (tree order among equals).
#pragma once

#include "engine/render/RenderSink.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

class Node;

/// Collects one frame's commands from a node tree and submits them to a sink. Reused across frames so
/// its buffers are allocated once.
class RenderVisitor {
public:
    /// Visits `root` through `rootTransform` and submits the ordered commands to `sink` (no
    /// beginFrame/endFrame: the caller frames them).
    void render(Node& root, RenderSink& sink,
                const AffineTransform& rootTransform = AffineTransform::IDENTITY);
    /// Queues a command of a node with the given global z.
    void add(float globalZ, RenderCommand command);
    /// Opens a group at a global z (a clip, a render target): `opening` comes first, then the group's
    /// commands ordered among themselves, then the closing one; the whole group is drawn together where
    /// its global z puts it in the enclosing order.
    void beginGroup(float globalZ, std::optional<RenderCommand> opening = std::nullopt);
    /// The commands queued in the innermost group so far keep their place at its front, unsorted
    /// (a node-shaped stencil and its ClipStencilEndCommand before the clipped content).
    void fixGroupHead();
    /// Closes the innermost group with an optional last command; an unmatched call is ignored.
    void endGroup(std::optional<RenderCommand> closing = std::nullopt);
    /// Number of commands queued in the current pass.
    size_t commandCount() const { return m_commandCount; }

private:
    struct Entry {
        float globalZ;
        int group; // index of a nested group, or -1 for a plain command
        std::optional<RenderCommand> command;
    };
    struct Group {
        std::optional<RenderCommand> opening;
        std::optional<RenderCommand> closing;
        std::vector<Entry> entries;
        size_t sortFrom = 0;
    };
    Group& openGroup() { return m_groups[static_cast<size_t>(m_open.back())]; }
    void submitGroup(int group, RenderSink& sink);

    std::vector<Group> m_groups; // [0] is the frame itself
    std::vector<int> m_open;     // stack of open group indices
    size_t m_usedGroups = 0;
    size_t m_commandCount = 0;
};

} // namespace eng
