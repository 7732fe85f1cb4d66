// One stage's data files: the enemy schedule "stage/stageN.dat" and the starting seeds and eggs
// "stage/stage_sN.dat", kept as parallel arrays for the world update.
#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Verdania {

/// The stage reader, a child layer of the world layer that owns the parallel arrays.
class CLoadStage : public eng::Layer {
public:
    /// A new autoreleased reader (no file read yet), or nullptr when the layer fails to initialise.
    static CLoadStage* create();
    /// The stage whose files LoadMissionData() reads next.
    static void SetStageNum(int n) { miStageNum = n; }
    /// The resource name of stage n's schedule, "stage/stage<n>.dat".
    static std::string EnemyFileName(int n);
    /// The resource name of stage n's starting seeds and eggs, "stage/stage_s<n>.dat".
    static std::string InitialPositionFileName(int n);
    /// True when at least one of stage n's two files is in the resource folders; a stage with
    /// neither has no world to show.
    static bool HasStageFiles(int n);

    /// The layer's own initialisation only.
    bool init() override;
    /// LoadEnemyData(), then LoadInitialPositionData().
    void LoadMissionData();
    /// Reads "stage/stage<N>.dat": a count line, then "time,x,y,kind," lines; y is stored as 600 - y.
    /// A missing or empty file gives no entries.
    void LoadEnemyData();
    /// Reads "stage/stage_s<N>.dat": a count line, then "x,y,kind," lines; y is stored as |600 - y|.
    void LoadInitialPositionData();

    /// Parses the text of a schedule file; `fileName` names it in log lines. A bad count line, a
    /// line with fewer than four values or a kind that is neither a machine nor the warning is
    /// logged and keeps no entry; a count beyond the lines present keeps only the lines present; a
    /// negative time or a position beyond 2000 either way is logged and clamped.
    void LoadEnemyDataFromText(std::string_view text, const std::string& fileName);
    /// Parses the text of an initial-position file, with the same rules for three values; only
    /// animal (egg) and plant (seed) kinds are kept.
    void LoadInitialPositionDataFromText(std::string_view text, const std::string& fileName);

    /// The schedule kind that announces machines instead of creating one.
    static constexpr int kWarningKind = 302;

    static inline int miStageNum = 0;

    int miEnemyCount = 0;
    std::vector<int> mpEnemyTime;        ///< mission time (ticks) from which the entry is due
    std::vector<int> mpEnemyX;           ///< world x
    std::vector<int> mpEnemyY;           ///< world y, already converted
    std::vector<int> mpEnemyKind;        ///< machine kind 100-103, 110-116, or 302 for a warning
    std::vector<uint8_t> mpEnemySpawned; ///< 0 until the world update has processed the entry

    int miInitCount = 0;
    std::vector<int> mpInitX;    ///< world x
    std::vector<int> mpInitY;    ///< world y, already converted
    std::vector<int> mpInitKind; ///< 30-35 an egg, 40-44 a seed
};

} // namespace Verdania
