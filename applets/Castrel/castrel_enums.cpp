// Castrel's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. Every table's rows are ones
// other applets offer too (shared_enum_rows.h).
#include <array>
#include <cstddef>
#include <span>

#include "castrel_tables.h"
#include "engine/applet_info.h"
#include "line_scan/line_scan_enum_tables.h"
#include "rows/shared_enum_rows.h"

namespace velk::castrel {

namespace rows = applets::enum_rows;

// The line-scan applets' tables, with Castrel's own camera types, tap
// geometries, output formats and alignments, and signal lists.
constexpr EnumTables kCastrelEnumTables = applets::line_scan::lineScanEnumTables({
    .cameraTypes = rows::kCameraLinkCameraType,
    .tapGeometries = rows::kLineTapGeometry,
    .outputFormats = rows::kGrayOutputFormat,
    .bitAlignments = rows::kBitAlignment,
    .outputSignalSources = rows::kOutputSignalSource,
    .eventAndAnalyzerSources = rows::kEventAndAnalyzerSource,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kCastrelEnumTables)>(kCastrelEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::castrel
