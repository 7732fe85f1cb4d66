// Stand-in mission screen.
#include "game/play/CMissionScene.h"

namespace Verdania {

CMissionScene* CMissionScene::create() {
    return CreateScreen<CMissionScene>();
}

} // namespace Verdania
