// The table of the fifteen applets in README.md is rendered here from their
// shape records, the one place each applet states these facts: the README
// must hold exactly this table between its two marker lines. On a mismatch
// the test prints the table to copy into the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "brenmoor_shape.h"
#include "castrel_shape.h"
#include "dunmire_shape.h"
#include "elsquin_shape.h"
#include "faldrick_shape.h"
#include "gorrant_shape.h"
#include "hollisk_shape.h"
#include "istrovan_shape.h"
#include "jarnwell_shape.h"
#include "kestravel_shape.h"
#include "lunmark_shape.h"
#include "morvisk_shape.h"
#include "nerrow_shape.h"
#include "oppalind_shape.h"
#include "orvalin_shape.h"

namespace {

using velk::applets::AppletShape;
using velk::applets::CameraConfiguration;
using velk::applets::PixelFormat;
using velk::applets::ScanType;

// In the order of the table.
const AppletShape* const kShapes[] = {
    &velk::brenmoor::kShape, &velk::castrel::kShape,  &velk::dunmire::kShape,  &velk::elsquin::kShape,
    &velk::faldrick::kShape, &velk::gorrant::kShape,  &velk::hollisk::kShape,  &velk::istrovan::kShape,
    &velk::jarnwell::kShape, &velk::kestravel::kShape, &velk::lunmark::kShape, &velk::morvisk::kShape,
    &velk::nerrow::kShape,   &velk::oppalind::kShape, &velk::orvalin::kShape,
};

// A README line must equal a marker exactly, once a trailing carriage return is dropped. The end
// marker counts only after the begin marker.
const char* const kBegin = "<!-- applets table -->";
const char* const kEnd = "<!-- end of applets table -->";

// 16384 as "16,384".
std::string withCommas(std::uint32_t value) {
    // The cast keeps the start position signed, so a number with fewer than three digits gives
    // zero or a negative value instead of wrapping.
    std::string digits = std::to_string(value);
    // Commas go in from the right, so earlier positions don't shift. For "16384", at is 2, giving
    // "16,384", and the next at is -1. For "999", at is 0, so no comma is added.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// Any scan other than Area prints "line".
const char* scanName(ScanType scan) { return scan == ScanType::Area ? "area" : "line"; }

const char* configurationName(CameraConfiguration configuration) {
    switch (configuration) {
        case CameraConfiguration::Base: return "base";
        case CameraConfiguration::Medium: return "medium";
        case CameraConfiguration::Full: return "full";
    }
    // Returned for a value that none of the cases name.
    return "?";
}

const char* pixelName(PixelFormat pixels) {
    switch (pixels) {
        case PixelFormat::Gray: return "gray";
        case PixelFormat::Rgb: return "RGB";
        case PixelFormat::Bayer: return "Bayer";
    }
    return "?";
}

// The header and separator come first, then one row per shape in the order of kShapes.
std::vector<std::string> renderedTable() {
    std::vector<std::string> lines = {
        "| applet | cameras | scan | Camera Link | pixels | LUT entries × bits | pixels per tick | longest line |",
        "|---|---|---|---|---|---|---|---|",
    };
    for (const AppletShape* shape : kShapes) {
        std::ostringstream row;
        // A shape with 4096 entries and 12 output bits reads "4,096 × 12". A colour LUT adds "
        // (red, green, blue)".
        row << "| " << shape->name << " | " << shape->cameras << " | " << scanName(shape->scan) << " | "
            << configurationName(shape->configuration) << " | " << pixelName(shape->pixels) << " | "
            << withCommas(shape->lutEntries()) << " × " << shape->lutOutBits
            << (shape->colourLut() ? " (red, green, blue)" : "") << " | " << shape->pixelsPerClock << " | "
            << withCommas(shape->maxLine) << " |";
        lines.push_back(row.str());
    }
    return lines;
}

// The lines between the marker lines, or nothing when either is missing.
std::vector<std::string> readmeTable(bool& marked) {
    // If the file can't be opened, getline fails at once, so marked stays false and the result is
    // empty.
    std::ifstream readme(VELK_README);
    std::vector<std::string> lines;
    std::string line;
    bool inside = false;
    marked = false;
    while (std::getline(readme, line)) {
        // Drops the carriage return so a checkout with CRLF line endings still matches.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == kBegin) {
            inside = true;
        } else if (inside && line == kEnd) {
            // marked is set only when the end marker follows the begin marker. A file that ends
            // inside the table returns its lines, but marked stays false.
            marked = true;
            break;
        } else if (inside) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(ReadmeAppletsTable, IsTheTableOfTheShapeRecords) {
    bool marked = false;
    const std::vector<std::string> found = readmeTable(marked);
    const std::vector<std::string> expected = renderedTable();
    // The whole block, markers included, printed on either failure so it can be pasted into the
    // README.
    std::string copy = std::string(kBegin) + "\n";
    for (const std::string& line : expected) copy += line + "\n";
    copy += std::string(kEnd) + "\n";
    // Stops here so a missing table isn't also reported as a mismatch.
    ASSERT_TRUE(marked) << VELK_README << " has no applets table between \"" << kBegin << "\" and \"" << kEnd
                        << "\"; it should read:\n" << copy;
    EXPECT_TRUE(found == expected) << "the applets table of " << VELK_README
                                   << " disagrees with the shape records; it should read:\n" << copy;
}

// Every applet the build registers has its row, and no other.
TEST(ReadmeAppletsTable, NamesEveryRegisteredApplet) {
    std::vector<std::string> registered;
    std::istringstream list(VELK_REGISTERED_APPLETS);
    // The names are split on commas: "A,B" gives A and B, an empty string gives none, and spaces
    // are kept.
    for (std::string name; std::getline(list, name, ',');) registered.push_back(name);
    // Both lists are sorted, so their order doesn't matter. A duplicate in either list still makes
    // them differ.
    std::sort(registered.begin(), registered.end());
    std::vector<std::string> tabled;
    for (const AppletShape* shape : kShapes) tabled.emplace_back(shape->name);
    std::sort(tabled.begin(), tabled.end());
    EXPECT_EQ(tabled, registered) << "add the shape of a new applet to kShapes";
}

}  // namespace
