// Lunmark as the recipe of its scan type takes it: the process layout over the
// design's CQ names (generated from Lunmark.hap), the views of its parameter
// rows and its recipe, and what its sources define: the enumeration tables
// and the constants Info names (lunmark_enums.cpp), the Info record
// (lunmark_info.cpp), the icon (lunmark_icon.cpp) and every table as the shared
// machinery takes them (lunmark_tables.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "engine/parameter_views.h"
#include "engine/process_layout.h"
#include "lunmark_cq_names.h"
#include "lunmark_parameters.h"
#include "lunmark_shape.h"
#include "recipe/area_applet.h"

namespace velk::lunmark {

// Its cameras in the first processes of the design, the board's trigger and
// I/O in the process after them: every handler family finds its CQ
// parameters through it.
inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, kShape.cameras};
// The views of the parameter rows, for each camera.
using Parameters = applets::ParameterViews<kLunmarkParameters, kLayout.cameras>;
// The recipe of its scan type over Lunmark's shape, layout and rows.
using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

// The enumeration tables, by position in the recipe's one order; the shared
// rows read the positions they use from Position.
namespace enum_table = applets::area_trigger::enum_table;
using EnumTables = std::array<applets::EnumTable, enum_table::Position::kCount>;
extern const EnumTables kLunmarkEnumTables;

// The answers of the Info export, the constants it names (each enumeration
// row's once) and the icon.
extern const applets::AppletInfo kInfo;
extern const std::span<const applets::InfoConstant> kInfoConstants;
extern const unsigned char kIcon[];
extern const std::size_t kIconSize;

// Every table of Lunmark; the library binds its handler families to them.
const applets::AppletTables& lunmarkTables();

}  // namespace velk::lunmark
