// The ending of the story, shown over the stage select: pictures 1 to 3, one tap per picture; a
// tap on the last one ends it.
#pragma once

#include "game/menus/CPagedOverlay.h"

namespace Verdania {

class CEndingOverlay : public CPagedOverlay {
public:
    CEndingOverlay() : CPagedOverlay("ending0", 1, 3) {}

    /// A new autoreleased overlay at picture 1 with no language part yet, or null when the layer
    /// fails to initialise.
    static CEndingOverlay* create();
    /// Chooses the picture set from the UI language and shows the first picture.
    void Prepare();
    /// Called by the stage select once per frame: counts a frame; true once the last picture was
    /// tapped away.
    bool StepEnd() { return CountFrame(); }
};

} // namespace Verdania
