// Istrovan's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. Every
// table Istrovan offers is one other applets offer too (shared_enum_rows.h,
// medium_configuration.h).
#include <array>
#include <cstddef>
#include <span>

#include "engine/applet_info.h"
#include "istrovan_tables.h"
#include "recipe/area_applet.h"
#include "rows/medium_configuration.h"
#include "rows/shared_enum_rows.h"

namespace velk::istrovan {

namespace rows = applets::enum_rows;

// The area applets' tables, with Istrovan's own.
constexpr EnumTables kIstrovanEnumTables =
    applets::area_trigger::areaEnumTables(kShape.cameras, {
    .cameraTypes = rows::kCameraLinkMediumRgbCameraType,
    .tapGeometries = rows::kAreaTapGeometry,
    .outputFormats = rows::kColourOutputFormat,
});

namespace {

// The constants Info answers by name are the enumeration rows' own.
constexpr auto kConstants =
    applets::constantsOfEnumTables<applets::distinctConstantCount(kIstrovanEnumTables)>(kIstrovanEnumTables);
static_assert(kConstants.size() == 129, "Info knows other than Istrovan's 129 constant names");

}  // namespace

const std::span<const applets::InfoConstant> kInfoConstants{kConstants};

}  // namespace velk::istrovan
