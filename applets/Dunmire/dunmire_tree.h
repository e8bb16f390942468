// Dunmire's enumeration tables, named by position in the recipe's one order;
// its catalogue is placed by the recipe (dunmire_tables.cpp).
#pragma once

#include <array>
#include <cstddef>

#include "engine/info_tree.h"
#include "recipe/area_applet.h"
#include "rows/board_rows.h"

namespace velk::dunmire {

// The enumeration tables, by position in kDunmireEnumTables: the recipe's one
// order; the shared rows read the positions they use from Position.
namespace enum_table = applets::area_trigger::enum_table;

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kDunmireEnumTables;

}  // namespace velk::dunmire
