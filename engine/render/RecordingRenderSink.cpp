// The recording sink keeps one frame's commands.
#include "engine/render/RecordingRenderSink.h"

namespace eng {

void RecordingRenderSink::beginFrame(const FrameInfo& frame) {
    m_commands.clear();
    m_frame = frame;
    ++m_framesBegun;
}

} // namespace eng
