// The table of every stage's clear and fail conditions, asked by the mission screen each frame.
#pragma once

namespace Verdania {

class CMissionEnd {
public:
    /// Fills the table of conditions.
    CMissionEnd();
};

/// Creates the single table unless it exists.
void InitMyMissionEnd();
/// The single table; creates it on first use.
CMissionEnd* getMyMissionEnd();

} // namespace Verdania
