// Dunmire's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. The
// tables other applets offer too are shared_enum_rows.h's; those here are
// Dunmire's own.
#include <array>
#include <cstddef>
#include <span>

#include "dunmire_tables.h"
#include "engine/applet_info.h"
#include "recipe/area_applet.h"
#include "rows/shared_enum_rows.h"

namespace velk::dunmire {

namespace {

using applets::EnumTableRow;

// Output format (1 row), used by FG_FORMAT
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Color 24bit", 2, "FG_COL24", 8},
};

// Camera Link camera type (1 row), used by FG_CAMERA_LINK_CAMTYPE
constexpr EnumTableRow kCameraTypeRows[] = {
    {"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
};

}  // namespace

namespace rows = applets::enum_rows;

// The area applets' tables, with Dunmire's own.
constexpr EnumTables kDunmireEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = kCameraTypeRows,
    .tapGeometries = rows::kAreaTapGeometry,
    .outputFormats = kOutputFormatRows,
    .bitAlignments = {},
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kDunmireEnumTables)>(kDunmireEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::dunmire
