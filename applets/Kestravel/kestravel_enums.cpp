// Kestravel's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. Every
// table Kestravel offers is one other applets offer too (shared_enum_rows.h,
// medium_configuration.h).
#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "kestravel_tables.h"
#include "recipe/area_applet.h"
#include "rows/medium_configuration.h"
#include "rows/shared_enum_rows.h"

namespace velk::kestravel {

namespace rows = applets::enum_rows;

// The area applets' tables, with Kestravel's own.
constexpr EnumTables kKestravelEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = rows::kCameraLinkMediumCameraType,
    .tapGeometries = rows::kAreaTapGeometry,
    .outputFormats = rows::kGrayOutputFormat,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kKestravelEnumTables)>(kKestravelEnumTables);

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::kestravel
