// Nerrow's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. The
// tables other applets offer too are shared_enum_rows.h's (and the full
// configuration's, full_configuration.h's); those here are Nerrow's own.
#include <array>
#include <cstddef>
#include <span>

#include "applet_info.h"
#include "area_applet.h"
#include "full_configuration.h"
#include "nerrow_info_data.h"
#include "nerrow_shape.h"
#include "nerrow_tree.h"
#include "shared_enum_rows.h"

namespace velk::nerrow {

namespace {

using applets::EnumTableRow;

// Bayer phase (4 rows), used by FG_BAYERINIT
constexpr EnumTableRow kBayerPhaseRows[] = {
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
};

// Output format (3 rows), used by FG_FORMAT
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 48bit", 6, "FG_COL48"},
};

}  // namespace

namespace rows = applets::enum_rows;

// The area applets' tables, with Nerrow's own.
constexpr std::array<applets::EnumTable, kEnumTableCount> kNerrowEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = rows::kCameraLinkFullCameraType,
    .tapGeometries = rows::kFullTapGeometry,
    .vantagePoints = rows::kTopVantagePoints,
    .bayerPhases = kBayerPhaseRows,
    .outputFormats = kOutputFormatRows,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kNerrowEnumTables)>(kNerrowEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::nerrow
