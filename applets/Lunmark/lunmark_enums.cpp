// Lunmark's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. Every
// table's rows are ones other applets offer too (shared_enum_rows.h,
// full_configuration.h): the full RGB camera types, the four-tap sorter's
// geometries and the colour formats of 8, 10 and 16 bits a component.
#include <array>
#include <span>

#include "engine/applet_info.h"
#include "lunmark_tables.h"
#include "recipe/area_applet.h"
#include "rows/full_configuration.h"
#include "rows/shared_enum_rows.h"

namespace velk::lunmark {

namespace rows = applets::enum_rows;

// The area applets' tables, with Lunmark's own.
constexpr EnumTables kLunmarkEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = rows::kCameraLinkFullRgbCameraType,
    .tapGeometries = rows::kLineTapGeometryWithout3X,
    .vantagePoints = rows::kTopVantagePoints,
    .outputFormats = rows::kColourOutputFormatWithout36,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kLunmarkEnumTables)>(kLunmarkEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::lunmark
