// Brenmoor as the recipe of its scan type takes it: the process layout over the
// design's CQ names (generated from Brenmoor.hap), the views of its parameter
// rows and its recipe, and what its sources define: the enumeration tables
// and the constants Info names (brenmoor_enums.cpp), the Info record
// (brenmoor_info.cpp), the icon (brenmoor_icon.cpp) and every table as the shared
// machinery takes them (brenmoor_tables.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "brenmoor_cq_names.h"
#include "brenmoor_parameters.h"
#include "brenmoor_shape.h"
#include "engine/applet_info.h"
#include "engine/parameter_views.h"
#include "engine/process_layout.h"
#include "recipe/area_applet.h"

namespace velk::brenmoor {

// Its cameras in the first processes of the design, the board's trigger and
// I/O in the process after them: every handler family finds its CQ
// parameters through it.
inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};
// The views of the parameter rows, for each camera.
using Parameters = applets::ParameterViews<kBrenmoorParameters, kLayout.cameras>;
// The recipe of its scan type over Brenmoor's shape, layout and rows.
using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

// The enumeration tables, by position in the recipe's one order; the shared
// rows read the positions they use from Position.
namespace enum_table = applets::area_trigger::enum_table;
using EnumTables = std::array<applets::EnumTable, enum_table::Position::kCount>;
extern const EnumTables kBrenmoorEnumTables;

// The answers of the Info export, the constants it names (each enumeration
// row's once) and the icon.
extern const applets::AppletInfo kInfo;
extern const std::span<const applets::InfoConstant> kInfoConstants;
extern const unsigned char kIcon[];
extern const std::size_t kIconSize;

// Every table of Brenmoor; the library binds its handler families to them.
const applets::AppletTables& brenmoorTables();

}  // namespace velk::brenmoor
