// Nerrow's enumeration tables, named by position in the recipe's one order,
// and the rows of its own tree section; its catalogue is placed by the
// recipe (nerrow_tables.cpp).
#pragma once

#include <array>
#include <cstddef>

#include "area_applet.h"
#include "board_rows.h"
#include "info_tree.h"
#include "sdk_ids.h"

namespace velk::nerrow {

// The enumeration tables, by position in kNerrowEnumTables: the recipe's one
// order; the shared rows read the positions they use from Position.
namespace enum_table = applets::area_trigger::enum_table;

inline constexpr std::size_t kEnumTableCount = enum_table::kCount;

extern const std::array<applets::EnumTable, kEnumTableCount> kNerrowEnumTables;

namespace tree_rows {
using namespace applets;
// The white balance and the Bayer filter, a section of Nerrow's own before
// the image path.
inline constexpr InfoTreeRow kColour[] = {
    categoryRow(-1, "White Balance"),
    doubleRow(0, "Green Gain", "FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN, 0.0,
              board_rows::kWhiteBalanceMaxGain, board_rows::kWhiteBalanceGainStep, 7, 1, ""),
    doubleRow(0, "Red Gain", "FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED, 0.0,
              board_rows::kWhiteBalanceMaxGain, board_rows::kWhiteBalanceGainStep, 7, 1, ""),
    doubleRow(0, "Blue Gain", "FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE, 0.0,
              board_rows::kWhiteBalanceMaxGain, board_rows::kWhiteBalanceGainStep, 7, 1, ""),
    categoryRow(-1, "Bayer Filter"),
    enumRow(4, "Bayer Init Value", "FG_BAYERINIT", sdk::FG_BAYERINIT, enum_table::kBayerPhase, 3, 1, ""),
};
}  // namespace tree_rows

}  // namespace velk::nerrow
