// The letterbox layer: four bands that cover whatever lies outside the centred 960 x 544 content area.
#pragma once

#include "engine/scene/Layer.h"

namespace Verdania {

class Margin : public eng::Layer {
public:
    /// Global z-order of every band: above everything else the game draws.
    static constexpr float kBandGlobalZOrder = 3000000.0f;

    /// A new autoreleased layer with its bands, or null when the layer fails to initialise.
    static Margin* create();
    /// Places the top, bottom, right and left bands around the content area of the visible size; a
    /// band whose picture is missing is left out (the texture cache names the file).
    bool init() override;
};

} // namespace Verdania
