// Faldrick's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. Every table's rows are ones
// other applets offer too (shared_enum_rows.h, full_configuration.h), the
// signal lists in their one-camera form.
#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "faldrick_tables.h"
#include "line_scan/line_scan_enum_tables.h"
#include "rows/full_configuration.h"
#include "rows/shared_enum_rows.h"

namespace velk::faldrick {

namespace rows = applets::enum_rows;

// The line-scan applets' tables, with Faldrick's own camera types, tap
// geometries, output formats and alignments, and signal lists.
constexpr EnumTables kFaldrickEnumTables = applets::line_scan::lineScanEnumTables({
    .cameraTypes = rows::kCameraLinkFullRgbCameraType,
    .tapGeometries = rows::kLineTapGeometryWithout3X,
    .outputFormats = rows::kColourOutputFormatWithout36,
    .bitAlignments = rows::kBitAlignment,
    .outputSignalSources = rows::kOneCameraOutputSignalSource,
    .eventAndAnalyzerSources = rows::kOneCameraEventAndAnalyzerSource,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kFaldrickEnumTables)>(kFaldrickEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::faldrick
