// How render targets and clips nest inside a frame, once for every drawing backend: ending a target
// closes the clips begun inside it and returns to the surface it was begun on, a target is never shown
// inside itself, and whatever a frame leaves open is closed at its end.
#pragma once

#include "engine/render/RenderSink.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

/// A sink that keeps its surfaces (the screen, targets, the layers of clips) and its clips on stacks.
/// It counts them for this class, which keeps the stack of open targets.
class NestedRenderSink : public RenderSink {
public:
    /// Closes the clips begun inside the innermost target, then returns to the surface it was begun on.
    void endTarget(const TargetEndCommand& target) override;

protected:
    /// `name` starts the sink's log lines.
    explicit NestedRenderSink(const char* name) : m_name(name) {}

    /// Surfaces and clips the backend has open now.
    virtual size_t openSurfaces() const = 0;
    virtual size_t openClips() const = 0;
    /// Returns to the surface below the innermost one (the screen always stays).
    virtual void popSurface() = 0;

    /// A frame starts with no target open.
    void resetTargets() { m_openTargets.clear(); }
    /// Records a target begun now, before its surface is pushed.
    void openTarget(uint32_t id) { m_openTargets.push_back(OpenTarget{id, openSurfaces(), openClips()}); }
    /// True while the target is being drawn into (a quad must not show it then).
    bool targetOpen(uint32_t id) const;
    /// Targets open now.
    size_t openTargets() const { return m_openTargets.size(); }
    /// Forgets the targets begun after the first `depth` (a clip closing over targets left open in it).
    void forgetTargetsAbove(size_t depth);
    /// Closes every clip and target the frame left open, named once in the log.
    void closeAllOpen();
    /// Names a wrongly nested command in the log, once for the sink's life.
    void warnUnbalanced(const char* what);

private:
    struct OpenTarget {
        uint32_t id = 0;
        size_t surfaceDepth = 0; // surfaces open before the target
        size_t clipDepth = 0;    // clips open before the target
    };
    const char* m_name;
    std::vector<OpenTarget> m_openTargets;
    bool m_warnedUnbalanced = false;
};

} // namespace eng
