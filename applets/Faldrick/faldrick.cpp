// Faldrick: the constants of its handler families, each family of
// applets/common bound to Faldrick's one-camera layout, and the library's
// entry, whose instances are AppletBase over Faldrick's tables with those
// handlers.
#include "faldrick.h"

#include <cstddef>
#include <cstdint>

#include "applet_families.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "faldrick_tables.h"
#include "faldrick_tree.h"
#include "family_constants.h"
#include "full_configuration.h"
#include "line_geometry.h"
#include "line_scan_constants.h"
#include "lookup_table.h"
#include "white_balance.h"

namespace velk::faldrick {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Faldrick's camera port, image selector, camera status and output format.
// The colour formats of the output stage and their component widths;
// right-aligned output keeps at most the camera's 10 bits.
constexpr applets::OutputFormatRow kOutputFormats[] = {{2, 8}, {5, 10}, {6, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kFaldrickEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 10,
    .trashOnDmaZero = false,
    .pixelDepth = 10,
    .twoBufferMemories = false,
    .pixelClockPerChip = true,
    .pixelClockChipZ = true,
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// Faldrick's lookup tables: a red, a green and a blue table of 1024 entries
// mapping 10-bit components to 10-bit values, always in the pixel path.
constexpr applets::LookupTableConstants kLookupTable =
    applets::family_constants::lookupTables(applets::LutLayout::Colour, 10, 10);
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// Faldrick's camera simulator: four pixels per 8 ns tick (just below 500 MHz).
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(4);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Faldrick's debug and inject interface: it inserts only at a source whose
// operation mode it can read, and a monitor source whose pixel value the
// library's tree does not show has an output pixel maximum of 0.
constexpr applets::DebugInterfaceConstants kDebug = applets::family_constants::debugInterface(
    applets::DebugChoiceCheck::OperationModeReadable, applets::DebugMissingPixelNode::ZeroesMaximum);
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Faldrick's camera types, tap geometry and region of interest: the full RGB
// types, a sorter of four taps and sixteen resort selects without dummy
// taps, lines of up to 32768 pixels in steps of 4, up to 2^24 lines.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkFullRgbTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kLineTapGeometriesWithout3X,
    .vantagePoints = &kFaldrickEnumTables[enum_table::kVantagePoint],
    .limits = applets::line_scan::lineCameraLimits(32768, 4),
    .window = &applets::kImageWindowOf<kLayout>,
    .dummyTapCount = false,
};
using Geometry = applets::LineGeometryBinding<kLayout, kGeometry>;

// Faldrick's white balance: gains up to 4095/1024, passed to the design as
// they are.
constexpr applets::WhiteBalanceConstants kWhiteBalance{.maxGain = 4095.0 / 1024.0};
using WhiteBalance = applets::WhiteBalanceBinding<kLayout, kWhiteBalance>;

// The line and image trigger, shaft encoder and I/O mapping are the
// line-scan applets'; the I/O block offers the signals of the one camera.
using ImageTrigger = applets::ImageTriggerBinding<kLayout, applets::line_scan::kImageTrigger>;
using LineTrigger = applets::LineTriggerBinding<kLayout, applets::line_scan::kLineTrigger>;
using IoMapping = applets::IoMappingBinding<kLayout, applets::line_scan::kOneCameraIoMapping>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTable, Simulator, nullptr,
                                         Identity, CameraPort, Debug, Geometry, ImageTrigger, LineTrigger, IoMapping,
                                         WhiteBalance>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Faldrick",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 1,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&faldrickTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::faldrick

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::faldrick::kDefinition; }
