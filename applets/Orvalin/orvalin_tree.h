// Orvalin's enumeration tables, named by position in the recipe's one order,
// and the rows of its own tree section; its catalogue is placed by the
// recipe (orvalin_tables.cpp).
#pragma once

#include <array>
#include <cstddef>

#include "area_applet.h"
#include "board_rows.h"

namespace velk::orvalin {

// The enumeration tables, by position in kOrvalinEnumTables: the recipe's one
// order; the shared rows read the positions they use from Position.
namespace enum_table = applets::area_trigger::enum_table;

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kOrvalinEnumTables;

namespace tree_rows {

// The white balance and the Bayer filter, a section of Orvalin's own before
// the image path.
inline constexpr auto kColour = applets::board_rows::bayerTreeRows(enum_table::kBayerPhase);

}  // namespace tree_rows

}  // namespace velk::orvalin
