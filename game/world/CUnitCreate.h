// The unit factory: builds plants, animals and machines by kind and, once per process, creates every
// unit list, registers it with the shared state and loads the class-wide animation tables.
#pragma once

namespace Verdania {

class CUnitCreate {
public:
    /// Creates every unit list, registers them in the shared state's fields and kind map, and loads
    /// every unit class's tables. Called once at start-up.
    void CreateUnitLists();
};

/// Creates the single factory unless it exists.
void InitGLUnitCreate();
/// The single factory; creates it on first use.
CUnitCreate* GetGLUnitCreate();

} // namespace Verdania
