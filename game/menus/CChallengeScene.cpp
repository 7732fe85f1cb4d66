// Stand-in stage select.
#include "game/menus/CChallengeScene.h"

namespace Verdania {

CChallengeScene* CChallengeScene::create() {
    return CreateScreen<CChallengeScene>();
}

} // namespace Verdania
