// The opening of the story, shown over the stage select: pictures 2 to 5, one tap per picture; a
// tap on the last one ends it.
#pragma once

#include "game/menus/CPagedOverlay.h"

namespace Verdania {

class COpeningOverlay : public CPagedOverlay {
public:
    COpeningOverlay() : CPagedOverlay("opening0", 2, 5) {}

    /// A new autoreleased overlay at picture 2 with no language part yet, or null when the layer
    /// fails to initialise.
    static COpeningOverlay* create();
    /// Chooses the picture set from the UI language and shows the first picture.
    void Prepare();
    /// Called by the stage select once per frame: counts a frame; true once the last picture was
    /// tapped away.
    bool StepOpen() { return CountFrame(); }
};

} // namespace Verdania
