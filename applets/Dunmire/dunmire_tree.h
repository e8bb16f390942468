// Dunmire's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its processes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "area_applet.h"
#include "area_trigger_tables.h"
#include "board_rows.h"
#include "dunmire_shape.h"
#include "info_tree.h"
#include "shared_tree_rows.h"

namespace velk::dunmire {

// The enumeration tables, by position in kDunmireEnumTables: an area applet's;
// the shared rows read the positions they use from Position.
namespace enum_table {
using Position = applets::area_trigger::AreaEnumTable::Position;
using enum applets::area_trigger::AreaEnumTable::Position;
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kDunmireEnumTables;

// The catalogue, in the order of the adds: each category, then its
// sub-categories with everything below them, then its own nodes. Each camera's
// port and image, the area trigger with a half for each camera, the buffer
// and image selector, the white balance, the colour image path, whose
// components pass as they come, and the board's "Miscellaneous", whose debug
// output position ranges over the camera's image.
constexpr auto dunmireInfoTree() {
    using namespace applets;
    using namespace enum_table;
    return placeSections(
        cameraTreeRowsOf<kShape>(cameraEnumTablesOf<Position>()),
        area_trigger::treeRows<kShape.cameras>(area_trigger::treeTablesOf<Position>()),
        imageSelectorRows(),
        board_rows::whiteBalanceTreeRows(),
        imagePathRowsOf<kShape>(imagePathEnumTablesOf<Position>()),
        miscellaneousRowsOf<kShape>(sharedEnumTablesOf<Position>()));
}

}  // namespace velk::dunmire
