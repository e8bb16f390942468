// Gorrant as the recipe of its scan type takes it: the process layout over the
// design's CQ names (generated from Gorrant.hap), the views of its parameter
// rows and its recipe, and what its sources define: the enumeration tables
// and the constants Info names (gorrant_enums.cpp), the Info record
// (gorrant_info.cpp), the icon (gorrant_icon.cpp) and every table as the shared
// machinery takes them (gorrant_tables.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "engine/parameter_views.h"
#include "engine/process_layout.h"
#include "gorrant_cq_names.h"
#include "gorrant_parameters.h"
#include "gorrant_shape.h"
#include "recipe/line_scan_applet.h"

namespace velk::gorrant {

// Its cameras in the first processes of the design, the board's trigger and
// I/O in the process after them: every handler family finds its CQ
// parameters through it.
inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};
// The views of the parameter rows, for each camera.
using Parameters = applets::ParameterViews<kGorrantParameters, kLayout.cameras>;
// The recipe of its scan type over Gorrant's shape, layout and rows.
using Recipe = applets::line_scan::LineScanApplet<kShape, kLayout, Parameters>;

// The enumeration tables, by position in the recipe's one order; the shared
// rows read the positions they use from Position.
namespace enum_table = applets::line_scan::enum_table;
using EnumTables = std::array<applets::EnumTable, enum_table::Position::kCount>;
extern const EnumTables kGorrantEnumTables;

// The answers of the Info export, the constants it names (each enumeration
// row's once) and the icon.
extern const applets::AppletInfo kInfo;
extern const std::span<const applets::InfoConstant> kInfoConstants;
extern const unsigned char kIcon[];
extern const std::size_t kIconSize;

// Every table of Gorrant; the library binds its handler families to them.
const applets::AppletTables& gorrantTables();

}  // namespace velk::gorrant
