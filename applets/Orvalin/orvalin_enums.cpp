// Orvalin's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. The
// tables other applets offer too are shared_enum_rows.h's; those here are
// Orvalin's own.
#include <array>
#include <cstddef>
#include <span>

#include "orvalin_info_data.h"
#include "orvalin_shape.h"
#include "orvalin_tree.h"
#include "applet_info.h"
#include "area_applet.h"
#include "shared_enum_rows.h"

namespace velk::orvalin {

namespace {

using applets::EnumTableRow;

// Bayer phase (4 rows), used by FG_BAYERINIT
constexpr EnumTableRow kBayerPhaseRows[] = {
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
};

// Output format (4 rows), used by FG_FORMAT
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 36bit", 7, "FG_COL36"},
    {"Color 48bit", 6, "FG_COL48"},
};

}  // namespace

namespace rows = applets::enum_rows;

// The area applets' tables, with Orvalin's own.
constexpr std::array<applets::EnumTable, kEnumTableCount> kOrvalinEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = rows::kCameraLinkCameraType,
    .tapGeometries = rows::kAreaTapGeometry,
    .bayerPhases = kBayerPhaseRows,
    .outputFormats = kOutputFormatRows,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kOrvalinEnumTables)>(kOrvalinEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::orvalin
