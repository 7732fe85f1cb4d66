// Dispatch of a stored command to the sink operation of its kind.
#include "engine/render/RenderSink.h"

namespace eng {

namespace {
// Turns a stored command back into the virtual call for its kind. Overloaded inherits a set of
// lambdas and exposes their call operators together, so std::visit selects one by the type the
// variant holds.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;
} // namespace

void RenderSink::submit(const RenderCommand& command) {
    // With no catch-all lambda, a kind added to RenderCommand does not compile until it is handled
    // here.
    std::visit(Overloaded{
                   [this](const QuadCommand& c) { drawQuad(c); },
                   [this](const RectCommand& c) { drawRect(c); },
                   [this](const PolygonCommand& c) { drawPolygon(c); },
                   [this](const TextCommand& c) { drawText(c); },
                   [this](const ClipBeginCommand& c) { beginClip(c); },
                   [this](const ClipStencilEndCommand&) { endClipStencil(); },
                   [this](const ClipEndCommand&) { endClip(); },
                   [this](const TargetBeginCommand& c) { beginTarget(c); },
                   [this](const TargetEndCommand& c) { endTarget(c); },
               },
               command);
}

} // namespace eng
