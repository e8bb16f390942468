// Gorrant's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. Every table's rows are ones
// other applets offer too (shared_enum_rows.h, medium_configuration.h), the
// signal lists in their one-camera form.
#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "gorrant_tables.h"
#include "line_scan/line_scan_enum_tables.h"
#include "rows/medium_configuration.h"
#include "rows/shared_enum_rows.h"

namespace velk::gorrant {

namespace rows = applets::enum_rows;

// The line-scan applets' tables, with Gorrant's own camera types, tap
// geometries, output formats and alignments, and signal lists.
constexpr EnumTables kGorrantEnumTables = applets::line_scan::lineScanEnumTables({
    .cameraTypes = rows::kCameraLinkMediumRgbCameraType,
    .tapGeometries = rows::kLineTapGeometryWithout3X,
    .outputFormats = rows::kColourOutputFormat,
    .bitAlignments = rows::kBitAlignment,
    .outputSignalSources = rows::kOneCameraOutputSignalSource,
    .eventAndAnalyzerSources = rows::kOneCameraEventAndAnalyzerSource,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kGorrantEnumTables)>(kGorrantEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::gorrant
