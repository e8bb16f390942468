// Jarnwell: the constants of its handler families, each family of
// applets/common bound to Jarnwell's one-camera layout, and the library's entry,
// whose instances are AppletBase over Jarnwell's tables with those handlers.
#include "jarnwell.h"

#include <cstddef>
#include <cstdint>

#include "applet_families.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "family_constants.h"
#include "jarnwell_tables.h"
#include "jarnwell_tree.h"
#include "line_geometry.h"
#include "line_scan_constants.h"
#include "lookup_table.h"
#include "medium_configuration.h"

namespace velk::jarnwell {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Jarnwell's camera port, image selector, camera status and output format.
// The gray formats of the output stage and their pixel widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{3, 8}, {21, 10}, {22, 12}, {1, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kJarnwellEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    // Right alignment keeps the 12 significant bits at the low end.
    .rightAlignedBits = 12,
    .trashOnDmaZero = false,
    .pixelDepth = 12,
    .twoBufferMemories = false,
    // The medium camera input measures the clock of each of its two chips.
    .pixelClockPerChip = true,
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// Jarnwell's gray lookup table: one table of 4096 entries mapping 12-bit
// pixels to 12-bit values, always in the pixel path.
constexpr applets::LookupTableConstants kLookupTable =
    applets::family_constants::lookupTables(applets::LutLayout::Gray, 12, 12);
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// Jarnwell's camera simulator: four pixels per 8 ns tick (500 MHz at most).
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(4);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Jarnwell's debug and inject interface: it inserts only at a source whose
// operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Jarnwell's medium camera types, its 15 tap geometries and its region of
// interest: lines of up to 49136 pixels, widths and offsets in steps of 8.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkMediumTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kMediumLineTapGeometries,
    .vantagePoints = &kJarnwellEnumTables[enum_table::kVantagePoint],
    .limits = applets::line_scan::lineCameraLimits(49136, 8),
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
    .name = "Jarnwell",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 1,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&jarnwellTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::jarnwell

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::jarnwell::kDefinition; }
