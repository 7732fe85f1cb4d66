// The title's help pages.
#include "game/menus/CHelpOverlay.h"

#include "game/data/UIStringTable.h"
#include "game/services/CMenuParts.h"

namespace Verdania {

// Shows the help through the paged overlay; init() already runs Prepare(), so a successful
// create() returns it with its first picture in place.
CHelpOverlay* CHelpOverlay::create() {
    return CreateOverlay<CHelpOverlay>();
}

bool CHelpOverlay::init() {
    if (!CPagedOverlay::init()) {
        return false;
    }
    Prepare();
    return true;
}

void CHelpOverlay::Prepare() {
    mSuffix = CMenuParts::LanguageSuffix(UIStringTable::Get_UILanguage());
    ShowPage();
}

} // namespace Verdania
