// A node whose children show only where its stencil draws (or only where it does not, inverted):
// the loupe's round window onto the magnified world.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

/// Clips its children to the shape its stencil node draws. The stencil is not a child: it is
/// retained, placed in this node's local space, never drawn itself, and enters and leaves the scene
/// with this node. Without a stencil, or with a hidden one, nothing is drawn, unless inverted (then
/// everything is).
class ClippingNode : public Node {
public:
    /// A new autoreleased clipping node without a stencil.
    static ClippingNode* create();
    /// A new autoreleased clipping node with the stencil (may be null).
    static ClippingNode* create(Node* stencil);

    ClippingNode();
    ~ClippingNode() override;

    /// Replaces the stencil (retained); null removes it.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    /// Stencil pixels whose alpha exceeds the threshold (0..1) let the children through; at 1, the
    /// default, no alpha test is made and everything the stencil draws counts. Clamped to 0..1.
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return m_alphaThreshold; }
    /// When inverted the children show only outside the stencil.
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    void onEnter() override;
    void onExit() override;
    /// Emits clip begin, the stencil's commands, the stencil end, the children, clip end.
    void visit(RenderVisitor& visitor, const AffineTransform& parentTransform) override;

private:
    Node* m_stencil = nullptr;
    float m_alphaThreshold = 1.0f;
    bool m_inverted = false;
};

} // namespace eng
