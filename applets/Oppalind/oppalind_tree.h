// Oppalind's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its one process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "area_applet.h"
#include "area_trigger_tables.h"
#include "info_tree.h"
#include "oppalind_shape.h"
#include "shared_tree_rows.h"

namespace velk::oppalind {

// The enumeration tables, by position in kOppalindEnumTables: an area applet's;
// the shared rows read the positions they use from Position.
namespace enum_table {
using Position = applets::area_trigger::AreaEnumTable::Position;
using enum applets::area_trigger::AreaEnumTable::Position;
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kOppalindEnumTables;

// The catalogue, in the order of the adds: each category, then its
// sub-categories with everything below them, then its own nodes. The camera's
// port and image (the camera read as lines has no sensor height), the area
// trigger with the one camera's half, its buffer and image selector, its gray
// image path and the board's "Miscellaneous", whose debug output position
// ranges over the camera's image.
constexpr auto oppalindInfoTree() {
    using namespace applets;
    using namespace enum_table;
    return placeSections(
        cameraTreeRowsOf<kShape>(cameraEnumTablesOf<Position>()),
        area_trigger::treeRows<kShape.cameras>(area_trigger::treeTablesOf<Position>()),
        imageSelectorRows(),
        imagePathRowsOf<kShape>(imagePathEnumTablesOf<Position>()),
        miscellaneousRowsOf<kShape>(sharedEnumTablesOf<Position>()));
}

}  // namespace velk::oppalind
