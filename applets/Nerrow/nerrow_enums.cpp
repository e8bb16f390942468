// Nerrow's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. Every
// table Nerrow offers is one other applets offer too (shared_enum_rows.h,
// full_configuration.h).
#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "nerrow_tables.h"
#include "recipe/area_applet.h"
#include "rows/full_configuration.h"
#include "rows/shared_enum_rows.h"

namespace velk::nerrow {

namespace rows = applets::enum_rows;

// The area applets' tables, with Nerrow's camera types, geometries, vantage
// points, Bayer patterns and colour formats.
constexpr EnumTables kNerrowEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = rows::kCameraLinkFullCameraType,
    .tapGeometries = rows::kFullTapGeometry,
    .vantagePoints = rows::kTopVantagePoints,
    .bayerPhases = rows::kBayerPhase,
    .outputFormats = rows::kColourOutputFormatWithout36,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kNerrowEnumTables)>(kNerrowEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::nerrow
