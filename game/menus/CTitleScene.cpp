// Stand-in title screen.
#include "game/menus/CTitleScene.h"

namespace Verdania {

CTitleScene* CTitleScene::create() {
    return CreateScreen<CTitleScene>();
}

} // namespace Verdania
