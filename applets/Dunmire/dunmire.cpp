// Dunmire: the constants of its handler families, each family of
// applets/common bound to Dunmire's process layout, and the library's entry,
// whose instances are AppletBase over Dunmire's tables with those handlers.
#include "dunmire.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "applet_families.h"
#include "area_trigger_tables.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "dunmire_tables.h"
#include "dunmire_tree.h"
#include "family_constants.h"
#include "lookup_table.h"
#include "region_of_interest.h"
#include "trigger_mode.h"
#include "trigger_output.h"

namespace velk::dunmire {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Dunmire's camera port and camera status: an RGB camera whose components
// the design passes on as they come, so FG_FORMAT is only kept.
constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kDunmireEnumTables[enum_table::kYesNo],
    .outputFormats = {},
    .rightAlignedBits = 8,
    .trashOnDmaZero = false,
    .pixelDepth = 8,
    // Each camera's image buffer has one memory.
    .twoBufferMemories = false,
    .outputStage = false,
    .storedFormats = &kDunmireEnumTables[enum_table::kOutputFormat],
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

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
// white balance: one memory per buffer, no Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &kCameraTypes,
    .sorter = {.tapSlots = 4, .resortSelects = 4, .granularity = 1},
    .geometries = kTapGeometries,
    .vantagePoints = &kDunmireEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(1, 1, 1),
    // The gains reach the design in steps of 1/1024 up to 4095/1024.
    .maxGain = 4095.0 / 1024.0,
    .memoryPrefix = "Device1_Process{cam}_Buffer_0_DRAM_A_0_",
    .memoryBanks = 1,
    .resortFollowsVantage = false,
    .whiteBalance = true,
    .whiteBalancePrefix = "Device1_Process{cam}_WhiteBalance_White_",
};
using ImageGeometry = applets::AreaGeometryBinding<kLayout, kImageGeometry>;

// Dunmire's camera simulator: one pixel per 8 ns tick.
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(1);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Dunmire's lookup tables: three colour tables of 256 8-bit entries per
// camera process.
constexpr applets::LookupTableConstants kLookupTables =
    applets::family_constants::lookupTables(applets::LutLayout::Colour, 8, 8);
using LookupTables = applets::LookupTableBinding<kLayout, kLookupTables>;

// Dunmire's area trigger: the board's trigger module in process 2, with a
// half for each camera, as every applet with two area-scan cameras has it.
using AreaTrigger = applets::area_trigger::Families<kLayout>;

// Dunmire's debug and injection interface.
using Debug = applets::DebugInterfaceBinding<kLayout, applets::family_constants::kDebugInterface>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTables, Simulator, &AreaTrigger::Control::Generators::idle,
                                         Identity, CameraPort, ImageGeometry, AreaTrigger::InputOutput,
                                         AreaTrigger::Control, Debug>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Dunmire",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&dunmireTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::dunmire

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::dunmire::kDefinition; }
