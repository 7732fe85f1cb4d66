// Reads the comma-separated number lines of the species table and the stage files, with the same
// field rules as a "%d," / "%f," scan but range-checked, so a bad line can be reported, never trusted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Verdania {

class CDataLine {
public:
    /// Outcome of one scan: how many leading fields were read, and why the scan stopped early.
    struct Result {
        int miCount = 0;
        std::string mReason; ///< empty when every requested field was read
    };

    /// Scans `line` against `pattern`, one letter per field: 'i' an int, 'f' a decimal. Every field
    /// is a number followed by a comma (the comma after the last one may be missing). Values go to
    /// `out` in order, as doubles; fields after the first one that fails are left untouched. An int
    /// outside the int range, a decimal beyond the float range, a decimal in an int field or a non-number
    /// stops the scan there.
    static Result Scan(std::string_view line, std::string_view pattern, double* out);

    /// Splits text into lines at '\n', dropping a trailing '\r'. Each kept line carries its 1-based
    /// line number in the file; lines that are empty or only blanks are skipped.
    struct Line {
        int miNumber = 0;
        std::string_view mText;
    };
    static std::vector<Line> SplitLines(std::string_view text);
};

} // namespace Verdania
