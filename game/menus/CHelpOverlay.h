// The title's help: five pictures, one tap per page; a tap on the fifth closes it.
#pragma once

#include "game/menus/CPagedOverlay.h"

namespace Verdania {

class CHelpOverlay : public CPagedOverlay {
public:
    CHelpOverlay() : CPagedOverlay("help0", 1, 5) {}

    /// A new autoreleased help overlay showing page 1, or null when the layer fails to initialise.
    static CHelpOverlay* create();
    /// Listens for taps, starts at page 1 and shows it.
    bool init() override;
    /// Chooses the picture set from the UI language and shows the current page.
    void Prepare();
    /// Called by the title once per frame: counts a frame; true once the last page was tapped away.
    bool StepHelp() { return CountFrame(); }
};

} // namespace Verdania
