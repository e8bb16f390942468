// Faldrick's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its one process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "info_tree.h"
#include "line_scan_enum_tables.h"

namespace velk::faldrick {

// The enumeration tables, by position in kFaldrickEnumTables: a line-scan
// applet's; the shared rows read the positions they use from Position.
namespace enum_table {
using Position = applets::line_scan::LineScanEnumTable::Position;
using enum applets::line_scan::LineScanEnumTable::Position;
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;
inline constexpr std::size_t kEnumRowCount = 174;
// 31 categories and 170 nodes.
inline constexpr std::size_t kInfoTreeRowCount = 201;

extern const std::array<applets::EnumTable, kEnumTableCount> kFaldrickEnumTables;
extern const std::array<applets::InfoTreeRow, kInfoTreeRowCount> kFaldrickInfoTree;

}  // namespace velk::faldrick
