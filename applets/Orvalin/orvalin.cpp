// Orvalin: the constants of its handler families, each family of
// applets/common bound to Orvalin's process layout, and the library's entry,
// whose instances are AppletBase over Orvalin's tables with those handlers.
#include "orvalin.h"

#include <cstdint>
#include <iterator>

#include "applet_families.h"
#include "area_trigger_tables.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "family_constants.h"
#include "lookup_table.h"
#include "orvalin_tables.h"
#include "orvalin_tree.h"
#include "region_of_interest.h"
#include "trigger_mode.h"
#include "trigger_output.h"

namespace velk::orvalin {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Orvalin's camera port, output format and camera status.
// The colour formats of the output stage and their component widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{2, 8}, {5, 10}, {7, 12}, {6, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kOrvalinEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 12,
    // Both cameras' converters are switched on DMA index 0.
    .trashOnDmaZero = true,
    .pixelDepth = 12,
    .twoBufferMemories = true,
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// Orvalin's camera type, tap geometry, sensor size, region of interest and Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkBaseTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kOrvalinEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(4, 4, 4),
    .bayerStage = true,
    .bayerPatterns = &kOrvalinEnumTables[enum_table::kBayerPhase],
    // The gains reach the design in steps of 1/1024 up to 4095/1024.
    .maxGain = 4095.0 / 1024.0,
};
using ImageGeometry = applets::AreaGeometryBinding<kLayout, kImageGeometry>;

// Orvalin's camera simulator: four pixels per 8 ns tick.
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(4);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Orvalin's lookup tables: three colour tables of 4096 12-bit entries per
// camera process.
constexpr applets::LookupTableConstants kLookupTables =
    applets::family_constants::lookupTables(applets::LutLayout::Colour, 12, 12);
using LookupTables = applets::LookupTableBinding<kLayout, kLookupTables>;

// Orvalin's area trigger: the board's trigger module in process 2, with a
// half for each camera, as every applet with two area-scan cameras has it.
using AreaTrigger = applets::area_trigger::Families<kLayout>;

// Orvalin's debug and injection interface.
using Debug = applets::DebugInterfaceBinding<kLayout, applets::family_constants::kDebugInterface>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTables, Simulator, &AreaTrigger::Control::Generators::idle,
                                         Identity, CameraPort, ImageGeometry, AreaTrigger::InputOutput,
                                         AreaTrigger::Control, Debug>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Orvalin",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&orvalinTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::orvalin

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::orvalin::kDefinition; }
