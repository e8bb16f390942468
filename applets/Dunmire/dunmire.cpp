// Dunmire: the constants of its handler families, each family of
// applets/common bound to Dunmire's process layout, and the library's entry,
// whose instances are AppletBase over Dunmire's tables with those handlers.
#include "dunmire_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "recipe/area_applet.h"

namespace velk::dunmire {

namespace {

// Dunmire's camera port and camera status: an RGB camera whose components
// the design passes on as they come, so FG_FORMAT is only kept.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kDunmireEnumTables[enum_table::kYesNo], &kDunmireEnumTables[enum_table::kOutputFormat]);

// The one camera type: three 8-bit components in one 24-bit pixel. The
// camera input takes no mode for it.
constexpr applets::CameraTypeRow kRgbCamera[] = {{500, 0, 24}};
constexpr applets::CameraLinkTypes kCameraTypes{kRgbCamera, ""};

// The geometries of Dunmire's sorter: the area-scan geometries with four
// multiplexers, each geometry's four selects fixed whatever the vantage
// point (the region geometries of two taps swap the middle two).
constexpr auto kTapGeometries = [] {
    std::array<applets::AreaTapGeometry, applets::kAreaTapGeometries.size()> rows = applets::kAreaTapGeometries;
    for (applets::AreaTapGeometry& row : rows) {
        const bool swapped = row.value == 0x1200211 || row.value == 0x2200110 || row.value == 0x2210110 ||
                             row.value == 0x2220110;
        const std::uint8_t selects[applets::kMaxResortSelects] = {0, swapped ? std::uint8_t{2} : std::uint8_t{1},
                                                                  swapped ? std::uint8_t{1} : std::uint8_t{2}, 3};
        std::copy(std::begin(selects), std::end(selects), std::begin(row.resort));
    }
    return rows;
}();

// Dunmire's camera type, tap geometry, sensor size, region of interest and
// white balance: no Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &kCameraTypes,
    .sorter = {.tapSlots = 4, .resortSelects = 4, .granularity = 1},
    .geometries = kTapGeometries,
    .vantagePoints = &kDunmireEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(kShape),
    .bayerStage = {.whiteBalance = true,
                   .maxGain = applets::board_rows::kWhiteBalanceMaxGain,
                   .whiteBalancePrefix = "Device1_Process{cam}_WhiteBalance_White_"},
    .memoryPrefix = "Device1_Process{cam}_Buffer_0_DRAM_A_0_",
    .resortFollowsVantage = false,
};
using ImageGeometry = applets::AreaGeometryBinding<kShape, kLayout, kImageGeometry>;

using Families = Recipe::Families<kCameraPort, ImageGeometry>;

}  // namespace

}  // namespace velk::dunmire

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::dunmire;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &dunmireTables, Families::kHandlers, kInfo>;
}
