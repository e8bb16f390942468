// Elsquin's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. The tables other applets
// offer too are shared_enum_rows.h's; those here are Elsquin's own.
#include <array>
#include <cstddef>
#include <span>

#include "elsquin_tables.h"
#include "engine/applet_info.h"
#include "line_scan/line_scan_enum_tables.h"
#include "rows/shared_enum_rows.h"

namespace velk::elsquin {

namespace {

using applets::EnumTableRow;

// Camera type (1 row), used by FG_CAMERA_LINK_CAMTYPE
constexpr EnumTableRow kCameraTypeRows[] = {
    {"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
};

// Tap geometry (11 rows), used by FG_TAPGEOMETRY
constexpr EnumTableRow kTapGeometryRows[] = {
    {"1X", 17825792, "FG_GEOMETRY_1X"},
    {"1X2", 18874368, "FG_GEOMETRY_1X2"},
    {"1X3", 19922944, "FG_GEOMETRY_1X3"},
    {"1X4", 20971520, "FG_GEOMETRY_1X4"},
    {"2X", 34603008, "FG_GEOMETRY_2X"},
    {"2XE", 34668544, "FG_GEOMETRY_2XE"},
    {"2XM", 34734080, "FG_GEOMETRY_2XM"},
    {"2X2", 35651584, "FG_GEOMETRY_2X2"},
    {"2X2E", 35717120, "FG_GEOMETRY_2X2E"},
    {"2X2M", 35782656, "FG_GEOMETRY_2X2M"},
    {"4X", 68157440, "FG_GEOMETRY_4X"},
};

// Output format (1 row), used by FG_FORMAT
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Color 24bit", 2, "FG_COL24", 8},
};

}  // namespace

namespace rows = applets::enum_rows;

// The line-scan applets' tables, with Elsquin's own camera types, tap
// geometries, output formats and alignments, and signal lists.
constexpr EnumTables kElsquinEnumTables = applets::line_scan::lineScanEnumTables({
    .cameraTypes = kCameraTypeRows,
    .tapGeometries = kTapGeometryRows,
    .outputFormats = kOutputFormatRows,
    .bitAlignments = {},  // the design passes its RGB pixels on as they come
    .outputSignalSources = rows::kOutputSignalSource,
    .eventAndAnalyzerSources = rows::kEventAndAnalyzerSource,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kElsquinEnumTables)>(kElsquinEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::elsquin
