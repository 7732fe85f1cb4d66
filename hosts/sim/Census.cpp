// The population table as text and as CSV.
#include "hosts/sim/Census.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sim {

// Builds the population table as text and writes its CSV form to a file. Header and rows both go
// through this one function, so their columns line up. The file wrapper treats a null handle as
// "no CSV wanted", letting a caller use it without checking; open() comes first, then start(), the
// rows and close().
std::string censusLine(const std::string& first, const std::vector<std::string>& cells, bool csv) {
    const auto& names = Verdania::CStageRun::ColumnNames();
    // The min() keeps the unsigned subtraction from wrapping: "12" at width 6 gets four spaces,
    // while text longer than the width gets none and is not cut.
    const auto pad = [](const std::string& text, size_t width) {
        return std::string(width - std::min(width, text.size()), ' ') + text;
    };
    std::string line = csv ? first : pad(first, 6);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells are matched to names by index, so there must be no more cells than columns.
        line += (csv ? "," : " ") + pad(cells[i], csv ? 0 : std::max<size_t>(std::strlen(names[i]), 6));
    }
    return line;
}

std::string censusHeader(bool csv) {
    const auto& names = Verdania::CStageRun::ColumnNames();
    return censusLine("minute", std::vector<std::string>(names.begin(), names.end()), csv);
}

std::string censusRow(long minute, const Verdania::CStageRun::Census& counts, bool csv) {
    std::vector<std::string> cells;
    for (int count : counts) {
        cells.push_back(std::to_string(count));
    }
    return censusLine(std::to_string(minute), cells, csv);
}

CensusCsv::~CensusCsv() {
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

bool CensusCsv::open(const std::string& path) {
    if (path.empty()) {
        return true;
    }
    m_file = std::fopen(path.c_str(), "w");
    if (m_file == nullptr) {
        std::fprintf(stderr, "verdania-sim: cannot write '%s': %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

void CensusCsv::start(const Verdania::CStageRun::Census& counts) {
    if (m_file != nullptr) {
        std::fprintf(m_file, "%s\n%s\n", censusHeader(true).c_str(), censusRow(0, counts, true).c_str());
    }
}

void CensusCsv::row(long minute, const Verdania::CStageRun::Census& counts) {
    if (m_file != nullptr) {
        std::fprintf(m_file, "%s\n", censusRow(minute, counts, true).c_str());
    }
}

bool CensusCsv::close() {
    if (m_file == nullptr) {
        return true;
    }
    // The error flag has to be read before fclose(), which ends the stream.
    bool written = std::ferror(m_file) == 0;
    // fclose() stands left of the && so that it runs even after an earlier error; flushing the
    // last buffer can itself fail.
    written = std::fclose(m_file) == 0 && written;
    // Keeps the destructor from closing the file a second time.
    m_file = nullptr;
    return written;
}

} // namespace sim
