// A scene: the root of what the director shows, sized to the design resolution.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

/// The root node the director runs. Its content size is the design resolution at init; its position
/// places its lower-left corner.
class Scene : public Node {
public:
    /// A new autoreleased scene, or nullptr when init fails.
    static Scene* create();
    /// Sizes the scene to the design resolution.
    bool init() override;
};

} // namespace eng
