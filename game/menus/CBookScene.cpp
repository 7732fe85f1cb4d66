// Stand-in book of species.
#include "game/menus/CBookScene.h"

namespace Verdania {

CBookScene* CBookScene::create() {
    return CreateScreen<CBookScene>();
}

} // namespace Verdania
