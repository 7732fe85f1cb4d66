// verdania-sim: the headless runner. For now it only reports that the engine layer is linked.
#include "engine/base/Log.h"

int main() {
    eng::log("verdania-sim: engine up");
    return 0;
}
