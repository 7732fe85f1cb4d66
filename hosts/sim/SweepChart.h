// A stage's population over its minutes as a picture: one line per family, the machines' landings
// and departures marked, for the balance notes.
#pragma once

#include <string>
#include <vector>

namespace sim {

/// One run's census by game minute (the judge's CSV) and the machines it saw.
struct PopulationSeries {
    std::string title;                               ///< the panel's heading
    std::vector<std::string> columns;                ///< the CSV header after "minute"
    std::vector<std::vector<double>> rows;           ///< per row: minute, then one value per column
    std::vector<std::pair<double, double>> machines; ///< minutes in and out (out < 0: still there)
};

/// Reads a judge CSV; false when it cannot be read or has no rows.
bool readPopulation(const std::string& path, PopulationSeries& out);

/// Draws the panels side by side into a PNG; false (with a line on standard error) when it cannot be
/// written.
bool drawPopulationChart(const std::string& path, const std::string& heading,
                         const std::vector<PopulationSeries>& panels);

/// The scripted player's effort on one stage of a sweep: medians over the seeds it cleared.
struct StageEffort {
    int stage = 0;
    int seeds = 0;        ///< runs of the scripted player
    int cleared = 0;      ///< of them cleared
    double actions = 0.0; ///< median actions of the cleared runs
    double minutes = 0.0; ///< median play clock at the clear
};

/// Draws the effort over the career, stage by stage in the order given: actions to clear above, the
/// minutes it took below, the tutorials and the campaigns in their own colours, a stage cleared in
/// fewer than all seeds drawn pale and one never cleared marked with a cross; false (with a line on
/// standard error) when it cannot be written.
bool drawEffortChart(const std::string& path, const std::string& heading,
                     const std::vector<StageEffort>& stages);

/// Hands back the font caches the charts' text filled (once no chart is drawn any more).
void releaseChartFonts();

} // namespace sim
