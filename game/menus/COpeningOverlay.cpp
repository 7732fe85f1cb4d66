// The opening of the story.
#include "game/menus/COpeningOverlay.h"

#include "game/data/UIStringTable.h"
#include "game/services/CMenuParts.h"

namespace Verdania {

// Shows the opening through the paged overlay; create() loads no picture, so Prepare() must follow
// to set the suffix and load one.
COpeningOverlay* COpeningOverlay::create() {
    return CreateOverlay<COpeningOverlay>();
}

void COpeningOverlay::Prepare() {
    mSuffix = CMenuParts::LanguageSuffix(UIStringTable::Get_UILanguage());
    ShowPage();
}

} // namespace Verdania
