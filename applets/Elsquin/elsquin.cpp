// Elsquin: the constants of its handler families, each family of
// applets/common bound to Elsquin's process layout, and the library's entry,
// whose instances are AppletBase over Elsquin's tables with those handlers.
#include "elsquin.h"

#include <cstddef>
#include <cstdint>

#include "applet_families.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "elsquin_tables.h"
#include "elsquin_tree.h"
#include "family_constants.h"
#include "line_geometry.h"
#include "line_scan_constants.h"
#include "lookup_table.h"
#include "white_balance.h"

namespace velk::elsquin {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Elsquin's camera port, image selector and camera status. The design
// delivers RGB of three 8-bit components and has no output stage: the one
// format is kept, not switched.
constexpr applets::OutputFormatRow kOutputFormats[] = {{2, 8}};  // FG_COL24

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kElsquinEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 8,
    .trashOnDmaZero = false,
    .pixelDepth = 8,
    // Each camera's image buffer has one memory.
    .twoBufferMemories = false,
    .outputStage = false,
    .storedFormats = &kElsquinEnumTables[enum_table::kOutputFormat],
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// Elsquin's lookup tables: per camera process a red, a green and a blue
// table of 256 entries mapping 8-bit components to 8-bit values, always in
// the pixel path.
constexpr applets::LookupTableConstants kLookupTable =
    applets::family_constants::lookupTables(applets::LutLayout::Colour, 8, 8);
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// Elsquin's camera simulator: one pixel per 8 ns tick (just below 125 MHz).
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(1);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Elsquin's debug and inject interface: it inserts only at a source whose
// operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Elsquin's one camera type: RGB of three 8-bit components, 24 bits a
// pixel; the camera input has no mode to choose.
constexpr applets::CameraTypeRow kCameraTypeRows[] = {{500, 0, 24}};  // FG_CL_RGB
constexpr applets::CameraLinkTypes kCameraTypes{kCameraTypeRows, ""};

// Elsquin's tap geometries: its sorter has four taps and four resort
// selects, the first four nibbles of each row's word, whatever the vantage
// point; there is no dummy tap.
constexpr applets::LineTapGeometry kTapGeometries[] = {
    {0x1100000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123000000000000},   // 1X
    {0x1200000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123000000000000},   // 1X2
    {0x1300000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123000000000000},   // 1X3
    {0x1400000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123000000000000},   // 1X4
    {0x2100000, 2, 2, 0, false, {0, 0, 0, 0}, 0x0123000000000000},  // 2X
    {0x2110000, 2, 2, 0, false, {0, 1, 0, 0}, 0x0123000000000000},  // 2XE
    {0x2120000, 2, 2, 0, false, {1, 0, 0, 0}, 0x0123000000000000},  // 2XM
    {0x2200000, 2, 2, 0, false, {0, 0, 0, 0}, 0x0213000000000000},  // 2X2
    {0x2210000, 2, 2, 0, false, {0, 1, 0, 0}, 0x0213000000000000},  // 2X2E
    {0x2220000, 2, 2, 0, false, {1, 0, 0, 0}, 0x0213000000000000},  // 2X2M
    {0x4100000, 4, 4, 0, false, {0, 0, 0, 0}, 0x0123000000000000},  // 4X
};

// Elsquin's camera type, tap geometry and region of interest: a line of up
// to 32,768 pixels in steps of one pixel.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &kCameraTypes,
    .sorter = {.tapSlots = 4, .resortSelects = 4, .granularity = 1},
    .geometries = kTapGeometries,
    .vantagePoints = &kElsquinEnumTables[enum_table::kVantagePoint],
    .limits = applets::line_scan::lineCameraLimits(32768, 1),
    .window = &applets::kImageWindowOf<kLayout>,
    .dummyTapCount = false,
    .resortFollowsVantage = false,
};
using Geometry = applets::LineGeometryBinding<kLayout, kGeometry>;

// Elsquin's white balance: gains up to 4095/1024, passed to the design as
// they are.
constexpr applets::WhiteBalanceConstants kWhiteBalance{.maxGain = 4095.0 / 1024.0};
using WhiteBalance = applets::WhiteBalanceBinding<kLayout, kWhiteBalance>;

// The line and image trigger and the I/O mapping of the line-scan pair.
using ImageTrigger = applets::ImageTriggerBinding<kLayout, applets::line_scan::kImageTrigger>;
using LineTrigger = applets::LineTriggerBinding<kLayout, applets::line_scan::kLineTrigger>;
using IoMapping = applets::IoMappingBinding<kLayout, applets::line_scan::kIoMapping>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTable, Simulator, nullptr,
                                         Identity, CameraPort, Debug, Geometry, ImageTrigger, LineTrigger, IoMapping,
                                         WhiteBalance>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Elsquin",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&elsquinTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::elsquin

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::elsquin::kDefinition; }
