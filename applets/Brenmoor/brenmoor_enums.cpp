// Brenmoor's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. Every
// table Brenmoor offers is one other applets offer too (shared_enum_rows.h).
#include <array>
#include <cstddef>
#include <span>

#include "brenmoor_tables.h"
#include "engine/applet_info.h"
#include "recipe/area_applet.h"
#include "rows/shared_enum_rows.h"

namespace velk::brenmoor {

namespace rows = applets::enum_rows;

// The area applets' tables, with Brenmoor's own.
constexpr EnumTables kBrenmoorEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = rows::kCameraLinkCameraType,
    .tapGeometries = rows::kAreaTapGeometry,
    .outputFormats = rows::kGrayOutputFormat,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kBrenmoorEnumTables)>(kBrenmoorEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::brenmoor
