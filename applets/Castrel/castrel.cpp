// Castrel: the constants of its handler families, each family of
// applets/common bound to Castrel's process layout, and the library's entry,
// whose instances are AppletBase over Castrel's tables with those handlers.
#include "castrel.h"

#include <cstddef>
#include <cstdint>

#include "applet_families.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "castrel_tables.h"
#include "castrel_tree.h"
#include "debug_interface.h"
#include "family_constants.h"
#include "line_geometry.h"
#include "line_scan_constants.h"
#include "lookup_table.h"

namespace velk::castrel {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Castrel's camera port, image selector, camera status and output format.
// The gray formats of the output stage and their pixel widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{3, 8}, {21, 10}, {22, 12}, {1, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kCastrelEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 16,
    // Each camera's converters are switched on its own DMA index.
    .trashOnDmaZero = false,
    .pixelDepth = 16,
    // Each camera's image buffer has one memory.
    .twoBufferMemories = false,
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// Castrel's gray lookup table: per camera process one table of 4096 entries
// mapping 12-bit pixels to 16-bit values, and a switch that puts it into the
// pixel path.
constexpr applets::LookupTableConstants kLookupTable =
    applets::family_constants::lookupTables(applets::LutLayout::Gray, 12, 16, true);
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// Castrel's camera simulator: three pixels per 8 ns tick (375 MHz at most).
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(3);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Castrel's debug and inject interface: it inserts only at a source whose
// operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Castrel's camera type, tap geometry and region of interest.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkBaseTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kLineTapGeometries,
    .vantagePoints = &kCastrelEnumTables[enum_table::kVantagePoint],
    .limits = applets::line_scan::lineCameraLimits(49140, 4),
    .window = &applets::kImageWindowOf<kLayout>,
};
using Geometry = applets::LineGeometryBinding<kLayout, kGeometry>;

// The line and image trigger and the I/O mapping of the line-scan pair.
using ImageTrigger = applets::ImageTriggerBinding<kLayout, applets::line_scan::kImageTrigger>;
using LineTrigger = applets::LineTriggerBinding<kLayout, applets::line_scan::kLineTrigger>;
using IoMapping = applets::IoMappingBinding<kLayout, applets::line_scan::kIoMapping>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTable, Simulator, nullptr,
                                         Identity, CameraPort, Debug, Geometry, ImageTrigger, LineTrigger, IoMapping>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Castrel",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&castrelTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::castrel

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::castrel::kDefinition; }
