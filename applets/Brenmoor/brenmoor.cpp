// Brenmoor: the constants of its handler families, each family of
// applets/common bound to Brenmoor's process layout, and the library's entry,
// whose instances are AppletBase over Brenmoor's tables with those handlers.
#include "brenmoor.h"

#include <cstdint>

#include "applet_families.h"
#include "area_trigger_tables.h"
#include "board_status.h"
#include "brenmoor_tables.h"
#include "brenmoor_tree.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "family_constants.h"
#include "lookup_table.h"
#include "region_of_interest.h"
#include "trigger_mode.h"
#include "trigger_output.h"

namespace velk::brenmoor {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Brenmoor's camera port, output format and camera status.
// The gray formats of the output stage and their bits per pixel.
constexpr applets::OutputFormatRow kOutputFormats[] = {{3, 8}, {21, 10}, {22, 12}, {1, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kBrenmoorEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 16,
    // Each camera's converters are switched on its own DMA index.
    .trashOnDmaZero = false,
    .pixelDepth = 16,
    .twoBufferMemories = true,
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// Brenmoor's camera type, tap geometry, sensor size and region of interest:
// a sensor and an image may be a single line high.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkBaseTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kBrenmoorEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(1, 4, 4),
};
using ImageGeometry = applets::AreaGeometryBinding<kLayout, kImageGeometry>;

// Brenmoor's camera simulator: four pixels per 8 ns tick.
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(4);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Brenmoor's lookup table: one gray table of 4096 16-bit entries per camera
// process, which the design can switch out of the pixel path.
constexpr applets::LookupTableConstants kLookupTables =
    applets::family_constants::lookupTables(applets::LutLayout::Gray, 12, 16, true);
using LookupTables = applets::LookupTableBinding<kLayout, kLookupTables>;

// Brenmoor's area trigger: the board's trigger module in process 2, with a
// half for each camera, as every applet with two area-scan cameras has it.
using AreaTrigger = applets::area_trigger::Families<kLayout>;

// Brenmoor's debug and injection interface.
using Debug = applets::DebugInterfaceBinding<kLayout, applets::family_constants::kDebugInterface>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTables, Simulator, &AreaTrigger::Control::Generators::idle,
                                         Identity, CameraPort, ImageGeometry, AreaTrigger::InputOutput,
                                         AreaTrigger::Control, Debug>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Brenmoor",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&brenmoorTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::brenmoor

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::brenmoor::kDefinition; }
