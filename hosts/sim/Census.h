// The population table the world and judge runs print and write: one row per game minute, one column
// per census column, as aligned text or as a CSV file.
#pragma once

#include "game/app/CStageRun.h"

#include <cstdio>
#include <string>
#include <vector>

namespace sim {

/// One line of the population table: the first cell, then one per census column, each right-aligned
/// to its column's name (at least 6 wide) or, for the CSV, joined by commas.
std::string censusLine(const std::string& first, const std::vector<std::string>& cells, bool csv);
/// The table's header: "minute" and the column names.
std::string censusHeader(bool csv);
/// The table's row of a minute.
std::string censusRow(long minute, const Verdania::CStageRun::Census& counts, bool csv);

/// The table as a CSV file, opened before the run so a long run never ends in an unwritable file.
/// Without a path it writes nothing; the file closes when the table goes, if close() has not.
class CensusCsv {
public:
    CensusCsv() = default;
    ~CensusCsv();
    CensusCsv(const CensusCsv&) = delete;
    CensusCsv& operator=(const CensusCsv&) = delete;

    /// Opens `path` for writing (an empty path opens nothing); false, with one line on standard error,
    /// when it cannot be written.
    bool open(const std::string& path);
    bool isOpen() const { return m_file != nullptr; }
    /// Writes the header and the row of minute 0.
    void start(const Verdania::CStageRun::Census& counts);
    /// Writes the row of a minute.
    void row(long minute, const Verdania::CStageRun::Census& counts);
    /// Closes the file; false when what was written did not all reach it (true without a file).
    bool close();

private:
    FILE* m_file = nullptr;
};

} // namespace sim
