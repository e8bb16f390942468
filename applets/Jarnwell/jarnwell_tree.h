// Jarnwell's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"
#include "line_scan_enum_tables.h"
#include "line_scan_rows.h"
#include "jarnwell_shape.h"
#include "shared_tree_rows.h"

namespace velk::jarnwell {

// The enumeration tables, by position in kJarnwellEnumTables: a line-scan
// applet's; the shared rows read the positions they use from Position.
namespace enum_table {
using Position = applets::line_scan::LineScanEnumTable::Position;
using enum applets::line_scan::LineScanEnumTable::Position;
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kJarnwellEnumTables;

// The catalogue, in the order of the adds: each category, then its
// sub-categories with everything below them, then its own nodes. The Camera Link port of a medium camera;
// the digital I/O to the image selector are the line-scan applets', over the
// signals of one camera; the image path after it a gray one whose table is
// always in the pixel path. "Miscellaneous" is the board's; the debug output
// position ranges over the camera's image.
constexpr auto jarnwellInfoTree() {
    using namespace applets;
    using namespace enum_table;
    return placeSections(
        line_scan::lineCameraTreeRows<kShape>(cameraEnumTablesOf<Position>()),
        line_scan::triggerAndIoTreeRows(line_scan::triggerAndIoEnumTablesOf<Position>()),
        imagePathRowsOf<kShape>(imagePathEnumTablesOf<Position>()),
        miscellaneousRowsOf<kShape>(sharedEnumTablesOf<Position>()),
        line_scan::legacyCcTreeRows(kLegacyCCSelect));
}

}  // namespace velk::jarnwell
