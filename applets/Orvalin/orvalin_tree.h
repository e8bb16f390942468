// Orvalin's parameter-info tree as data: its enumeration tables, named by
// position, and the catalogue rows of its processes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "area_applet.h"
#include "area_trigger_tables.h"
#include "info_tree.h"
#include "orvalin_shape.h"
#include "sdk_ids.h"
#include "shared_tree_rows.h"

namespace velk::orvalin {

// The enumeration tables, by position in kOrvalinEnumTables: an area applet's;
// the shared rows read the positions they use from Position.
namespace enum_table {
using Position = applets::area_trigger::AreaEnumTable::Position;
using enum applets::area_trigger::AreaEnumTable::Position;
}  // namespace enum_table

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kOrvalinEnumTables;

// The catalogue, in the order of the adds: each category, then its
// sub-categories with everything below them, then its own nodes. Each camera's
// port and image, the area trigger with a half for each camera, the buffer
// and image selector, the white balance and Bayer filter, the colour image
// path and the board's "Miscellaneous", whose debug output position ranges
// over the camera's image.
constexpr auto orvalinInfoTree() {
    using namespace applets;
    using namespace enum_table;
    // The white balance and the Bayer filter, before the image path.
    const InfoTreeRow kColourRows[] = {
        categoryRow(-1, "White Balance"),
        doubleRow(0, "Green Gain", "FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN, 0.0, 3.9990234375, 0.0009765625,
                  7, 1, ""),
        doubleRow(0, "Red Gain", "FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED, 0.0, 3.9990234375, 0.0009765625,
                  7, 1, ""),
        doubleRow(0, "Blue Gain", "FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE, 0.0, 3.9990234375, 0.0009765625,
                  7, 1, ""),
        categoryRow(-1, "Bayer Filter"),
        enumRow(4, "Bayer Init Value", "FG_BAYERINIT", sdk::FG_BAYERINIT, kBayerPhase, 3, 1, ""),
    };
    return placeSections(
        cameraTreeRowsOf<kShape>(cameraEnumTablesOf<Position>()),
        area_trigger::treeRows<kShape.cameras>(area_trigger::treeTablesOf<Position>()),
        imageSelectorRows(),
        kColourRows,
        imagePathRowsOf<kShape>(imagePathEnumTablesOf<Position>(), 4),
        miscellaneousRowsOf<kShape>(sharedEnumTablesOf<Position>()));
}

}  // namespace velk::orvalin
