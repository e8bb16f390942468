// Orvalin's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. Every
// table Orvalin offers is one other applets offer too (shared_enum_rows.h).
#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "orvalin_tables.h"
#include "recipe/area_applet.h"
#include "rows/shared_enum_rows.h"

namespace velk::orvalin {

namespace rows = applets::enum_rows;

// The area applets' tables, with Orvalin's own.
constexpr EnumTables kOrvalinEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = rows::kCameraLinkCameraType,
    .tapGeometries = rows::kAreaTapGeometry,
    .bayerPhases = rows::kBayerPhase,
    .outputFormats = rows::kColourOutputFormat,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kOrvalinEnumTables)>(kOrvalinEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::orvalin
