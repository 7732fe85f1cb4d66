// Stand-in heads-up display.
#include "game/play/CHUD.h"

#include "game/app/CUtil.h"

namespace Verdania {

CHUD* CHUD::create() {
    return eng::create<CHUD>(&CHUD::init);
}

bool CHUD::init() {
    mbExit = false;
    mbExitToBook = false;
    return eng::Layer::init();
}

void CHUD::TurnBackFromBook() {
    mbExit = false;
    mbExitToBook = false;
    getMyUtil()->mbPaused = false;
}

} // namespace Verdania
