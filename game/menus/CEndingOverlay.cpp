// The ending of the story.
#include "game/menus/CEndingOverlay.h"

#include "game/data/UIStringTable.h"
#include "game/services/CMenuParts.h"

namespace Verdania {

// Shows the ending through the paged overlay; Prepare() must follow create(), as it sets the
// suffix before loading a picture.
CEndingOverlay* CEndingOverlay::create() {
    return CreateOverlay<CEndingOverlay>();
}

void CEndingOverlay::Prepare() {
    mSuffix = CMenuParts::LanguageSuffix(UIStringTable::Get_UILanguage());
    ShowPage();
}

} // namespace Verdania
