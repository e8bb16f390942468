// Elsquin's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows that both processes receive.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"
#include "line_scan_enum_tables.h"

namespace velk::elsquin {

// The enumeration tables, by position in kElsquinEnumTables: a line-scan
// applet's; the shared rows read the positions they use from Position.
namespace enum_table {
using Position = applets::line_scan::LineScanEnumTable::Position;
using enum applets::line_scan::LineScanEnumTable::Position;
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;
inline constexpr std::size_t kEnumRowCount = 181;
// 31 categories and 166 nodes.
inline constexpr std::size_t kInfoTreeRowCount = 197;

extern const std::array<applets::EnumTable, kEnumTableCount> kElsquinEnumTables;
extern const std::array<applets::InfoTreeRow, kInfoTreeRowCount> kElsquinInfoTree;

}  // namespace velk::elsquin
