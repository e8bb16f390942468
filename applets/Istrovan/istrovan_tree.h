// Istrovan's enumeration tables, named by position in the recipe's one order;
// its catalogue is placed by the recipe (istrovan_tables.cpp).
#pragma once

#include <array>
#include <cstddef>

#include "engine/info_tree.h"
#include "recipe/area_applet.h"

namespace velk::istrovan {

// The enumeration tables, by position in kIstrovanEnumTables: the recipe's one
// order; the shared rows read the positions they use from Position.
namespace enum_table = applets::area_trigger::enum_table;

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kIstrovanEnumTables;

}  // namespace velk::istrovan
