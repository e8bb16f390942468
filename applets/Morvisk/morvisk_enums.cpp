// Morvisk's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. The tables other applets
// offer too are shared_enum_rows.h's (the signal lists in their one-camera
// form); those here are Morvisk's own.
#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "line_scan/line_scan_enum_tables.h"
#include "morvisk_tables.h"
#include "rows/full_configuration.h"
#include "rows/shared_enum_rows.h"

namespace velk::morvisk {

namespace {

using applets::EnumTableRow;

// Output format, used by FG_FORMAT (3 rows)
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Gray 8bit", 3, "FG_GRAY", 8},
    {"Gray 16bit", 1, "FG_GRAY16", 16},
    {"Gray 10bit", 21, "FG_GRAY10", 10},
};

}  // namespace

namespace rows = applets::enum_rows;

// The line-scan applets' tables, with Morvisk's own camera types, tap
// geometries, output formats and alignments, and signal lists.
constexpr EnumTables kMorviskEnumTables = applets::line_scan::lineScanEnumTables({
    .cameraTypes = rows::kCameraLinkFullCameraType,
    .tapGeometries = rows::kFullTapGeometry,
    .outputFormats = kOutputFormatRows,
    .bitAlignments = rows::kBitAlignment,
    .outputSignalSources = rows::kOneCameraOutputSignalSource,
    .eventAndAnalyzerSources = rows::kOneCameraEventAndAnalyzerSource,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kMorviskEnumTables)>(kMorviskEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::morvisk
