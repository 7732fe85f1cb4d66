// Population charts with cairo.
#include "hosts/sim/SweepChart.h"

#include "hosts/sim/Families.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace sim {

namespace {

// Draws simulator results as PNG charts. readPopulation loads a comma-separated table,
// drawPopulationChart sets one panel per series side by side, and drawEffortChart stacks two bar
// panels over the same stages. Both charts run the same course: create the surface, let beginChart
// paint the paper and heading, draw panels and legend, then hand surface and context to endChart,
// which writes and frees them. The panels share one cairo context, so each piece of drawing sets
// the colour, font and line width it needs. releaseChartFonts belongs after the last chart.
constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 360;
constexpr int kHeadingHeight = 34;
constexpr int kLegendHeight = 44;
constexpr double kLeft = 46.0;
constexpr double kRight = 12.0;
constexpr double kTop = 28.0;
constexpr double kBottom = 30.0;

// One colour per family, in the book's order: greens and browns for plants, warm for animals.
constexpr double kColours[11][3] = {
    {0.30, 0.70, 0.20}, {0.85, 0.20, 0.25}, {0.10, 0.45, 0.15}, {0.70, 0.55, 0.10},
    {0.45, 0.30, 0.15}, {0.20, 0.50, 0.90}, {0.95, 0.45, 0.55}, {0.55, 0.80, 0.95},
    {0.60, 0.30, 0.75}, {0.55, 0.55, 0.55}, {0.10, 0.10, 0.60},
};

// A chart's paper and its heading.
cairo_t* beginChart(cairo_surface_t* surface, const std::string& heading) {
    // The context takes its own reference to the surface, but the caller's reference remains and
    // is released in endChart.
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.95, 0.96, 0.93);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16.0);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, 12, 23);
    cairo_show_text(cr, heading.c_str());
    return cr;
}

// Writes the chart out as a PNG and frees it.
bool endChart(cairo_surface_t* surface, cairo_t* cr, const std::string& path) {
    // The context goes first and the surface last, since the surface is still needed for writing.
    // Both are freed whether or not the write succeeds, so callers must not use either afterwards.
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "verdania-sim: cannot write the chart '%s': %s\n", path.c_str(),
                     cairo_status_to_string(status));
        return false;
    }
    return true;
}

void drawPanel(cairo_t* cr, double x0, double y0, const PopulationSeries& s) {
    // The plot area is what the margins leave: 640 - 46 - 12 = 582 wide and 360 - 28 - 30 = 302
    // high.
    const double w = kPanelWidth - kLeft - kRight;
    const double h = kPanelHeight - kTop - kBottom;
    // The scales start at one minute and five units, so an empty or all-zero series still divides
    // by something above zero.
    double lastMinute = 1.0;
    double most = 5.0;
    std::vector<int> familyColumns;
    for (const Family& f : kFamilies) {
        const auto it = std::find(s.columns.begin(), s.columns.end(), f.name);
        // Columns are matched by family name, so their order in the table does not matter; a
        // family without a column gets -1 and is passed over. The result runs parallel to
        // kFamilies.
        familyColumns.push_back(it == s.columns.end() ? -1 : static_cast<int>(it - s.columns.begin()));
    }
    for (const auto& row : s.rows) {
        lastMinute = std::max(lastMinute, row[0]);
        for (int c : familyColumns) {
            // columns leaves out the leading minute but rows keep it, so column c is found at
            // row[c + 1]. The size test covers rows that are shorter than the header.
            if (c >= 0 && static_cast<size_t>(c + 1) < row.size()) {
                most = std::max(most, row[static_cast<size_t>(c + 1)]);
            }
        }
    }
    for (const auto& [in, out] : s.machines) {
        // A machine still in play has a negative out, which max ignores in favour of its landing
        // time.
        lastMinute = std::max(lastMinute, std::max(in, out));
    }
    const auto px = [&](double minute) { return x0 + kLeft + w * minute / lastMinute; };
    // Cairo's y grows downwards, so counts are subtracted from the bottom edge. With y0 = 34 and
    // most = 20, a count of 0 lies at 364, 5 at 288.5 and 20 at 62.
    const auto py = [&](double count) { return y0 + kTop + h - h * count / most; };

    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x0 + kLeft, y0 + kTop, w, h);
    cairo_fill(cr);
    // Machines: a shaded band from landing to leaving, a red tick at the landing.
    for (const auto& [in, out] : s.machines) {
        // A negative leaving time means the machine never left, so its band runs to the end of the
        // chart.
        const double end = out < 0 ? lastMinute : out;
        cairo_set_source_rgba(cr, 0.9, 0.2, 0.1, 0.10);
        // The band is at least one unit wide, so a machine that lands and leaves at almost the
        // same time still shows. Being nearly transparent, bands that overlap come out darker.
        cairo_rectangle(cr, px(in), y0 + kTop, std::max(1.0, px(end) - px(in)), h);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.85, 0.1, 0.05);
        cairo_set_line_width(cr, 2.0);
        cairo_move_to(cr, px(in), y0 + kTop);
        cairo_line_to(cr, px(in), y0 + kTop + 10);
        cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, x0 + kLeft, y0 + kTop, w, h);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11.0);
    char text[64];
    // Five labels on each axis, at 0, 1/4, 1/2, 3/4 and the full scale. With lastMinute = 10 the
    // lower axis reads 0.0, 2.5, 5.0, 7.5 and 10.0.
    for (int i = 0; i <= 4; ++i) {
        const double v = most * i / 4.0;
        std::snprintf(text, sizeof text, "%.0f", v);
        cairo_move_to(cr, x0 + 6, py(v) + 4);
        cairo_show_text(cr, text);
        const double m = lastMinute * i / 4.0;
        std::snprintf(text, sizeof text, "%.1f", m);
        cairo_move_to(cr, px(m) - 8, y0 + kTop + h + 16);
        cairo_show_text(cr, text);
    }
    cairo_move_to(cr, x0 + kLeft + w - 80, y0 + kTop + h + 27);
    cairo_show_text(cr, "game minutes");
    cairo_set_font_size(cr, 13.0);
    cairo_move_to(cr, x0 + kLeft, y0 + 18);
    cairo_show_text(cr, s.title.c_str());

    // The curves come last so that they lie over the machine bands and the frame.
    cairo_set_line_width(cr, 2.0);
    for (size_t f = 0; f < familyColumns.size(); ++f) {
        const int c = familyColumns[f];
        if (c < 0) {
            continue;
        }
        // f is the family's place in kFamilies and also picks the row of kColours. The two tables
        // must keep the same order, and a new family needs a colour row of its own.
        cairo_set_source_rgb(cr, kColours[f][0], kColours[f][1], kColours[f][2]);
        bool first = true;
        for (const auto& row : s.rows) {
            // A row too short to hold this family counts as zero, so the line drops to the axis
            // instead of breaking off.
            const double v = static_cast<size_t>(c + 1) < row.size() ? row[static_cast<size_t>(c + 1)] : 0.0;
            if (first) {
                cairo_move_to(cr, px(row[0]), py(v));
                first = false;
            } else {
                cairo_line_to(cr, px(row[0]), py(v));
            }
        }
        // Stroking clears the path, so the next family starts a fresh line in its own colour.
        cairo_stroke(cr);
    }
}

} // namespace

// Fills only columns and rows; the title and machines of the series are left as they were. A table
// with a header but no data rows returns false, though the old contents are already gone by then.
bool readPopulation(const std::string& path, PopulationSeries& out) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return false;
    }
    std::istringstream header(line);
    std::string cell;
    // The first header cell is read and dropped, which is why columns is one shorter than a full
    // row.
    std::getline(header, cell, ','); // "minute"
    out.columns.clear();
    while (std::getline(header, cell, ',')) {
        out.columns.push_back(cell);
    }
    out.rows.clear();
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        std::vector<double> row;
        while (std::getline(cells, cell, ',')) {
            // atof turns an empty or non-numeric cell into 0, so such a cell shifts none of the
            // values after it.
            row.push_back(std::atof(cell.c_str()));
        }
        // Blank lines give no cells and are left out, so drawPanel can rely on row[0] being there.
        if (!row.empty()) {
            out.rows.push_back(row);
        }
    }
    return !out.rows.empty();
}

bool drawPopulationChart(const std::string& path, const std::string& heading,
                         const std::vector<PopulationSeries>& panels) {
    // An empty list still gets the width of one panel, so the surface never has zero width.
    const int width = kPanelWidth * static_cast<int>(std::max<size_t>(1, panels.size()));
    const int height = kHeadingHeight + kPanelHeight + kLegendHeight;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = beginChart(surface, heading);
    for (size_t i = 0; i < panels.size(); ++i) {
        // Panels sit edge to edge: the third, at index 2, starts at x = 1280.
        drawPanel(cr, static_cast<double>(kPanelWidth * static_cast<int>(i)), kHeadingHeight, panels[i]);
    }
    // The legend: every family's colour, and the machines' band.
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12.0);
    double x = 12.0;
    const double y = kHeadingHeight + kPanelHeight + 24.0;
    // Uses the same index into kColours as the curves in drawPanel, so legend and lines agree.
    for (size_t f = 0; f < kFamilies.size(); ++f) {
        cairo_set_source_rgb(cr, kColours[f][0], kColours[f][1], kColours[f][2]);
        cairo_rectangle(cr, x, y - 9, 18, 4);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, x + 22, y - 3);
        cairo_show_text(cr, kFamilies[f].name);
        x += 96.0;
    }
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.1, 0.3);
    cairo_rectangle(cr, x, y - 13, 18, 12);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, x + 22, y - 3);
    cairo_show_text(cr, "machine in play");
    return endChart(surface, cr, path);
}

namespace {

constexpr int kEffortWidth = 1280;
constexpr int kEffortPanelHeight = 260;

// One half of the effort chart: a bar per stage of `value` (actions or minutes).
void drawEffortPanel(cairo_t* cr, double y0, const std::vector<StageEffort>& stages,
                     double StageEffort::*value, const char* label) {
    const double x0 = kLeft + 10.0;
    const double w = kEffortWidth - x0 - kRight;
    const double h = kEffortPanelHeight - kTop - kBottom;
    // Starting at 4 keeps rough at 1 or more, so the logarithm below is defined and not negative.
    double most = 4.0;
    for (const StageEffort& e : stages) {
        most = std::max(most, e.*value);
    }
    // Four grid steps of 1, 2 or 5 times a power of ten, so the scale reads in round numbers.
    const double rough = most / 4.0;
    // The power of ten at or below rough. A highest value of 130 gives rough 32.5 and decade 10;
    // 32.5 is over 20 but not over 50, so the step is 50 and the scale ends at 200. A highest
    // value of 37 gives 9.25, decade 1, step 10 and a scale to 40.
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    const double step = rough <= decade ? decade : rough <= 2 * decade ? 2 * decade
                                               : rough <= 5 * decade ? 5 * decade
                                                                     : 10 * decade;
    most = 4.0 * step;
    // The stages share the width evenly: 20 of them get 1212 / 20 = 60.6 each. The max avoids
    // dividing by zero when there are none.
    const double slot = w / static_cast<double>(std::max<size_t>(1, stages.size()));
    const auto py = [&](double v) { return y0 + kTop + h - h * v / most; };
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x0, y0 + kTop, w, h);
    cairo_fill(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10.0);
    char text[32];
    for (int i = 0; i <= 4; ++i) {
        const double v = most * i / 4.0;
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, x0, py(v));
        cairo_line_to(cr, x0 + w, py(v));
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        // The step is a whole number of at least 1, so printing without decimals loses nothing.
        std::snprintf(text, sizeof text, "%.0f", v);
        cairo_move_to(cr, 8, py(v) + 4);
        cairo_show_text(cr, text);
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        const StageEffort& e = stages[i];
        // Bars are placed by position in the list and not by stage number, so stages left out of a
        // run leave no gap.
        const double x = x0 + slot * static_cast<double>(i);
        // Tutorials green, campaigns purple, the rest blue; pale where some seeds were not cleared.
        const bool tutorial = e.stage <= 6;
        const bool campaign = e.stage >= 53 && e.stage <= 55;
        const double r = tutorial ? 0.30 : campaign ? 0.55 : 0.20;
        const double g = tutorial ? 0.65 : campaign ? 0.25 : 0.40;
        const double b = tutorial ? 0.25 : campaign ? 0.70 : 0.75;
        const double alpha = e.cleared == e.seeds ? 1.0 : 0.35;
        // The values are medians over the cleared seeds, so a stage that no seed cleared has no
        // bar to show and gets a red cross just above the axis.
        if (e.cleared > 0) {
            cairo_set_source_rgba(cr, r, g, b, alpha);
            // The bar takes the middle 70 percent of its slot, with 15 percent free on either
            // side, and reaches from the value down to the axis.
            cairo_rectangle(cr, x + slot * 0.15, py(e.*value), slot * 0.7, y0 + kTop + h - py(e.*value));
            cairo_fill(cr);
        } else {
            cairo_set_source_rgb(cr, 0.85, 0.1, 0.05);
            cairo_set_line_width(cr, 2.0);
            const double c = x + slot * 0.5;
            const double base = y0 + kTop + h - 6.0;
            cairo_move_to(cr, c - 4, base - 4);
            cairo_line_to(cr, c + 4, base + 4);
            cairo_move_to(cr, c - 4, base + 4);
            cairo_line_to(cr, c + 4, base - 4);
            cairo_stroke(cr);
        }
        // Every stage named when they fit, else every fifth and the campaigns.
        if (stages.size() <= 20 || e.stage % 5 == 0 || e.stage == 1 || e.stage >= 53) {
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            std::snprintf(text, sizeof text, "%d", e.stage);
            cairo_move_to(cr, x + slot * 0.5 - 5, y0 + kTop + h + 14);
            cairo_show_text(cr, text);
        }
    }
    // The frame is drawn after the bars and grid lines so that its edge stays whole.
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, x0, y0 + kTop, w, h);
    cairo_stroke(cr);
    cairo_set_font_size(cr, 13.0);
    cairo_move_to(cr, x0, y0 + 18);
    cairo_show_text(cr, label);
}

} // namespace

bool drawEffortChart(const std::string& path, const std::string& heading,
                     const std::vector<StageEffort>& stages) {
    const int height = kHeadingHeight + 2 * kEffortPanelHeight + kLegendHeight;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kEffortWidth, height);
    cairo_t* cr = beginChart(surface, heading);
    // Both calls pass the same stages and differ in the member to plot, so a stage stands at the
    // same x in both halves while each half finds its own scale.
    drawEffortPanel(cr, kHeadingHeight, stages, &StageEffort::actions,
                    "scripted player's actions to clear (median of the seeds cleared)");
    drawEffortPanel(cr, kHeadingHeight + kEffortPanelHeight, stages, &StageEffort::minutes,
                    "game minutes to clear (median of the seeds cleared)");
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12.0);
    const double y = kHeadingHeight + 2.0 * kEffortPanelHeight + 24.0;
    // These colours repeat by hand the ones chosen in drawEffortPanel; a change there must be made
    // here too. The pale entry is shown in blue, but tutorial and campaign bars fade the same way.
    const struct {
        double r, g, b, a;
        const char* name;
    } keys[] = {{0.30, 0.65, 0.25, 1.0, "tutorial (1-6)"},
                {0.20, 0.40, 0.75, 1.0, "stage"},
                {0.55, 0.25, 0.70, 1.0, "campaign (53-55)"},
                {0.20, 0.40, 0.75, 0.35, "cleared in only some seeds"}};
    double x = 12.0;
    for (const auto& k : keys) {
        cairo_set_source_rgba(cr, k.r, k.g, k.b, k.a);
        cairo_rectangle(cr, x, y - 12, 18, 12);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, x + 22, y - 2);
        cairo_show_text(cr, k.name);
        x += 190.0;
    }
    // The cross is drawn outside the loop because it is made of strokes and not a filled box; x
    // already stands at the next free place.
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.05);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, x + 5, y - 10);
    cairo_line_to(cr, x + 13, y - 2);
    cairo_move_to(cr, x + 5, y - 2);
    cairo_line_to(cr, x + 13, y - 10);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, x + 22, y - 2);
    cairo_show_text(cr, "never cleared");
    return endChart(surface, cr, path);
}

// Cairo's cached fonts hold fontconfig objects, so cairo must let go of them before FcFini shuts
// fontconfig down. No cairo surface or context may be alive at this point.
void releaseChartFonts() {
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace sim
