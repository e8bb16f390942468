// Kestravel as the recipe of its scan type takes it: the process layout over the
// design's CQ names (generated from Kestravel.hap), the views of its parameter
// rows and its recipe, and what its sources define: the enumeration tables
// and the constants Info names (kestravel_enums.cpp), the Info record
// (kestravel_info.cpp), the icon (kestravel_icon.cpp) and every table as the shared
// machinery takes them (kestravel_tables.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "engine/parameter_views.h"
#include "engine/process_layout.h"
#include "kestravel_cq_names.h"
#include "kestravel_parameters.h"
#include "kestravel_shape.h"
#include "recipe/area_applet.h"

namespace velk::kestravel {

// Its cameras in the first processes of the design, the board's trigger and
// I/O in the process after them: every handler family finds its CQ
// parameters through it.
inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};
// The views of the parameter rows, for each camera.
using Parameters = applets::ParameterViews<kKestravelParameters, kLayout.cameras>;
// The recipe of its scan type over Kestravel's shape, layout and rows.
using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

// The enumeration tables, by position in the recipe's one order; the shared
// rows read the positions they use from Position.
namespace enum_table = applets::area_trigger::enum_table;
using EnumTables = std::array<applets::EnumTable, enum_table::Position::kCount>;
extern const EnumTables kKestravelEnumTables;

// The answers of the Info export, the constants it names (each enumeration
// row's once) and the icon.
extern const applets::AppletInfo kInfo;
extern const std::span<const applets::InfoConstant> kInfoConstants;
extern const unsigned char kIcon[];
extern const std::size_t kIconSize;

// Every table of Kestravel; the library binds its handler families to them.
const applets::AppletTables& kestravelTables();

}  // namespace velk::kestravel
