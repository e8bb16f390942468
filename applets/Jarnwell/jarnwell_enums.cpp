// Jarnwell's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. Every table's rows are ones
// other applets offer too (shared_enum_rows.h, medium_configuration.h).
#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "jarnwell_tables.h"
#include "line_scan/line_scan_enum_tables.h"
#include "rows/medium_configuration.h"
#include "rows/shared_enum_rows.h"

namespace velk::jarnwell {

namespace rows = applets::enum_rows;

// The line-scan applets' tables, with Jarnwell's own camera types, tap
// geometries, output formats and alignments, and signal lists.
constexpr EnumTables kJarnwellEnumTables = applets::line_scan::lineScanEnumTables({
    .cameraTypes = rows::kCameraLinkMediumCameraType,
    .tapGeometries = rows::kMediumLineTapGeometry,
    .outputFormats = rows::kGrayOutputFormat,
    .bitAlignments = rows::kBitAlignment,
    .outputSignalSources = rows::kOneCameraOutputSignalSource,
    .eventAndAnalyzerSources = rows::kOneCameraEventAndAnalyzerSource,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kJarnwellEnumTables)>(kJarnwellEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::jarnwell
