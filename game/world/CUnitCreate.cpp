// The unit factory.
#include "game/world/CUnitCreate.h"

#include <memory>

namespace Verdania {

namespace {
std::unique_ptr<CUnitCreate>& Instance() {
    static std::unique_ptr<CUnitCreate> instance;
    return instance;
}
} // namespace

// The unit lists and class tables are not built yet: start-up calls this at its place in the order.
void CUnitCreate::CreateUnitLists() {}

void InitGLUnitCreate() {
    if (!Instance()) {
        Instance() = std::make_unique<CUnitCreate>();
    }
}

CUnitCreate* GetGLUnitCreate() {
    InitGLUnitCreate();
    return Instance().get();
}

} // namespace Verdania
