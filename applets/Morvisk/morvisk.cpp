// Morvisk: the constants of its handler families, each family of
// applets/common bound to Morvisk's one-camera layout, and the library's
// entry, whose instances are AppletBase over Morvisk's tables with those
// handlers.
#include "morvisk.h"

#include <cstddef>
#include <cstdint>

#include "applet_families.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "family_constants.h"
#include "full_configuration.h"
#include "line_geometry.h"
#include "line_scan_constants.h"
#include "lookup_table.h"
#include "morvisk_tables.h"
#include "morvisk_tree.h"

namespace velk::morvisk {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Morvisk's camera port, image selector, camera status and output format.
// The gray formats of the output stage and their pixel widths; right-aligned
// output keeps at most 10 bits.
constexpr applets::OutputFormatRow kOutputFormats[] = {{3, 8}, {1, 16}, {21, 10}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kMorviskEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 10,
    .trashOnDmaZero = false,
    .pixelDepth = 10,
    .twoBufferMemories = false,
    .pixelClockPerChip = true,
    .pixelClockChipZ = true,
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// Morvisk's gray lookup table: 1024 entries mapping 10-bit pixels to 10-bit
// values, always in the pixel path.
constexpr applets::LookupTableConstants kLookupTable =
    applets::family_constants::lookupTables(applets::LutLayout::Gray, 10, 10);
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// Morvisk's camera simulator: eight pixels per 8 ns tick (just below 1 GHz).
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(8);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Morvisk's debug and inject interface: it inserts only at a source whose
// operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Morvisk's camera types, tap geometry and region of interest: a full
// camera's sorter, lines of up to 52416 pixels in steps of 8, up to 2^24
// lines.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkFullTypes,
    .sorter = applets::kFullConfigurationSorter,
    .geometries = applets::kFullLineTapGeometries,
    .vantagePoints = &kMorviskEnumTables[enum_table::kVantagePoint],
    .limits = applets::line_scan::lineCameraLimits(52416, 8),
    .window = &applets::kImageWindowOf<kLayout>,
};
using Geometry = applets::LineGeometryBinding<kLayout, kGeometry>;

// The line and image trigger, shaft encoder and I/O mapping are the
// line-scan applets'; the I/O block offers the signals of the one camera.
using ImageTrigger = applets::ImageTriggerBinding<kLayout, applets::line_scan::kImageTrigger>;
using LineTrigger = applets::LineTriggerBinding<kLayout, applets::line_scan::kLineTrigger>;
using IoMapping = applets::IoMappingBinding<kLayout, applets::line_scan::kOneCameraIoMapping>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTable, Simulator, nullptr,
                                         Identity, CameraPort, Debug, Geometry, ImageTrigger, LineTrigger, IoMapping>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Morvisk",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 1,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&morviskTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::morvisk

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::morvisk::kDefinition; }
