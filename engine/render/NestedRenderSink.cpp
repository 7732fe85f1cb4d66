// The nesting of targets and clips shared by the drawing backends.
#include "engine/render/NestedRenderSink.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace eng {

// Unwinds nested render targets and clips to the depths recorded when each target was begun. Clips
// close first, then surfaces are popped, and closing a frame sends whatever is still open down the
// same path. One flag shared by the warnings limits them to a single log line for the sink's life.
void NestedRenderSink::endTarget(const TargetEndCommand& target) {
    (void)target;
    if (m_openTargets.empty()) {
        warnUnbalanced("a render target was ended that was never begun");
        return;
    }
    // Clips opened inside the target and left open close with it.
    const OpenTarget open = m_openTargets.back();
    while (openClips() > open.clipDepth) {
        endClip();
    }
    m_openTargets.pop_back();
    while (openSurfaces() > open.surfaceDepth) {
        popSurface();
    }
}

bool NestedRenderSink::targetOpen(uint32_t id) const {
    return std::any_of(m_openTargets.begin(), m_openTargets.end(),
                       [id](const OpenTarget& open) { return open.id == id; });
}

// The minimum keeps resize from adding blank targets when the depth exceeds the stack.
void NestedRenderSink::forgetTargetsAbove(size_t depth) {
    m_openTargets.resize(std::min(m_openTargets.size(), depth));
}

void NestedRenderSink::closeAllOpen() {
    if ((openClips() > 0 || !m_openTargets.empty()) && !m_warnedUnbalanced) {
        log("%s: a frame ended with %zu clips and %zu targets open; they are closed", m_name, openClips(),
            m_openTargets.size());
        m_warnedUnbalanced = true;
    }
    while (openClips() > 0) {
        endClip();
    }
    // Each endTarget() removes one entry, so the loop finishes.
    while (!m_openTargets.empty()) {
        endTarget(TargetEndCommand{m_openTargets.back().id});
    }
}

void NestedRenderSink::warnUnbalanced(const char* what) {
    if (!m_warnedUnbalanced) {
        log("%s: %s", m_name, what);
        m_warnedUnbalanced = true;
    }
}

} // namespace eng
