// The stage end conditions.
#include "game/play/CMissionEnd.h"

#include <memory>

namespace Verdania {

namespace {
std::unique_ptr<CMissionEnd>& Instance() {
    static std::unique_ptr<CMissionEnd> instance;
    return instance;
}
} // namespace

// No condition is in the table yet: start-up creates it at its place in the order.
CMissionEnd::CMissionEnd() {}

void InitMyMissionEnd() {
    if (!Instance()) {
        Instance() = std::make_unique<CMissionEnd>();
    }
}

CMissionEnd* getMyMissionEnd() {
    InitMyMissionEnd();
    return Instance().get();
}

} // namespace Verdania
