// Elsquin's enumeration tables, named by position in the recipe's one order;
// its catalogue is placed by the recipe (elsquin_tables.cpp).
#pragma once

#include <array>
#include <cstddef>

#include "engine/info_tree.h"
#include "recipe/line_scan_applet.h"
#include "rows/board_rows.h"

namespace velk::elsquin {

// The enumeration tables, by position in kElsquinEnumTables: the recipe's one
// order; the shared rows read the positions they use from Position.
namespace enum_table = applets::line_scan::enum_table;

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kElsquinEnumTables;

}  // namespace velk::elsquin
