// Oppalind's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. The
// tables other applets offer too are shared_enum_rows.h's (and the full
// configuration's, full_configuration.h's); those here are Oppalind's own.
#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "oppalind_tables.h"
#include "recipe/area_applet.h"
#include "rows/full_configuration.h"
#include "rows/shared_enum_rows.h"

namespace velk::oppalind {

namespace {

using applets::EnumTableRow;

// Output format (3 rows), used by FG_FORMAT
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Gray 8bit", 3, "FG_GRAY", 8},
    {"Gray 10bit", 21, "FG_GRAY10", 10},
    {"Gray 16bit", 1, "FG_GRAY16", 16},
};

}  // namespace

namespace rows = applets::enum_rows;

// The area applets' tables, with Oppalind's own.
constexpr EnumTables kOppalindEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = rows::kCameraLinkFullCameraType,
    .tapGeometries = rows::kFullTapGeometry,
    .vantagePoints = rows::kTopVantagePoints,
    .outputFormats = kOutputFormatRows,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kOppalindEnumTables)>(kOppalindEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::oppalind
