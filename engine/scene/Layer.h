// A layer: a full-screen grouping node (menus, HUD, the play field) that screens build on.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

/// A node sized to the design resolution at init whose position places its lower-left corner.
class Layer : public Node {
public:
    /// A new autoreleased layer, or nullptr when init fails.
    static Layer* create();
    /// Sizes the layer to the design resolution.
    bool init() override;
};

} // namespace eng
