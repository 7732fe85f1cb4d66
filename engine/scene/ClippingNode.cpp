// Clipping children to a stencil's shape.
#include "engine/scene/ClippingNode.h"

#include "engine/render/RenderVisitor.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Keeps a retained stencil outside the child list, so this class itself passes enter, exit and
// visit on to it. A visit queues one group holding the clip start, the stencil, its end marker and
// the node's content, which keeps them together whatever global z the content uses.
ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    node->init();
    node->autorelease();
    node->setStencil(stencil);
    return node;
}

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (m_stencil != nullptr) {
        // Others may still hold the stencil, so it leaves the scene before this reference is
        // dropped.
        if (m_stencil->isRunning()) {
            m_stencil->onExit();
        }
        m_stencil->release();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    // Without this return, a running stencil set again would be entered twice, then exited and
    // left stopped.
    if (stencil == m_stencil) {
        return;
    }
    if (stencil != nullptr) {
        stencil->retain();
        if (isRunning()) {
            stencil->onEnter();
        }
    }
    if (m_stencil != nullptr) {
        if (m_stencil->isRunning()) {
            m_stencil->onExit();
        }
        m_stencil->release();
    }
    m_stencil = stencil;
}

void ClippingNode::setAlphaThreshold(float threshold) {
    // NaN fails both comparisons in clamp and would pass through, so it is replaced first.
    m_alphaThreshold = std::isnan(threshold) ? 1.0f : std::clamp(threshold, 0.0f, 1.0f);
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // The stencil's own actions and schedules run while the clipping node is in the scene.
    if (m_stencil != nullptr && !m_stencil->isRunning()) {
        m_stencil->onEnter();
    }
}

void ClippingNode::onExit() {
    if (m_stencil != nullptr && m_stencil->isRunning()) {
        m_stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::visit(RenderVisitor& visitor, const AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    if (m_stencil == nullptr || !m_stencil->isVisible()) {
        // An empty stencil lets nothing through; inverted, it hides nothing.
        if (m_inverted) {
            Node::visit(visitor, parentTransform);
        }
        return;
    }
    const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    ClipBeginCommand clip;
    clip.kind = StencilKind::Node;
    clip.alphaThreshold = m_alphaThreshold;
    clip.inverted = m_inverted;
    clip.transform = world;
    visitor.beginGroup(getGlobalZOrder(), RenderCommand(clip));
    // The stencil's parent space is this node, so it gets world, while Node::visit below takes the
    // parent's transform.
    m_stencil->visit(visitor, world);
    visitor.add(getGlobalZOrder(), ClipStencilEndCommand{});
    // Pins the stencil and its end marker in front. Otherwise a child with a lower global z would
    // sort ahead of the marker and be drawn as part of the stencil.
    visitor.fixGroupHead();
    Node::visit(visitor, parentTransform);
    visitor.endGroup(RenderCommand(ClipEndCommand{}));
}

} // namespace eng
