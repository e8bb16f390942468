// Morvisk's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its one process, in the order of the
// adds: each category, then its sub-categories with everything below them,
// then its own nodes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"
#include "line_scan_enum_tables.h"
#include "line_scan_rows.h"
#include "morvisk_shape.h"
#include "shared_tree_rows.h"

namespace velk::morvisk {

// The enumeration tables, by position in kMorviskEnumTables: a line-scan
// applet's; the shared rows read the positions they use from Position.
namespace enum_table {
using Position = applets::line_scan::LineScanEnumTable::Position;
using enum applets::line_scan::LineScanEnumTable::Position;
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kMorviskEnumTables;

// The Camera Link port of a full camera; the digital I/O to the image
// selector are the line-scan applets', over the signals of one camera, with
// the exposure up to the line trigger's own maximum; the image path after it
// a gray one whose table is always in the pixel path. "Miscellaneous" is the
// board's; the debug output position ranges over the camera's image.
constexpr auto morviskInfoTree() {
    using namespace applets;
    using namespace enum_table;
    return placeSections(
        line_scan::lineCameraTreeRows<kShape>(cameraEnumTablesOf<Position>()),
        line_scan::triggerAndIoTreeRows(line_scan::triggerAndIoEnumTablesOf<Position>(),
                                        line_scan::kLineTrigger.exposure.maximum),
        imagePathRowsOf<kShape>(imagePathEnumTablesOf<Position>()),
        miscellaneousRowsOf<kShape>(sharedEnumTablesOf<Position>()),
        line_scan::legacyCcTreeRows(kLegacyCCSelect));
}

}  // namespace velk::morvisk
