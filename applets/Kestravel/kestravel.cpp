// Kestravel: the constants of its handler families, each family of
// applets/common bound to Kestravel's process layout of one camera, and the
// library's entry, whose instances are AppletBase over Kestravel's tables
// with those handlers.
#include "kestravel.h"

#include "applet_families.h"
#include "area_trigger_tables.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "family_constants.h"
#include "kestravel_tables.h"
#include "kestravel_tree.h"
#include "lookup_table.h"
#include "medium_configuration.h"
#include "region_of_interest.h"
#include "trigger_mode.h"
#include "trigger_output.h"

namespace velk::kestravel {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Kestravel's camera port, output format and camera status.
// The gray formats of the output stage and their pixel widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{3, 8}, {21, 10}, {22, 12}, {1, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kKestravelEnumTables[enum_table::kYesNo],
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 12,
    .trashOnDmaZero = true,
    .pixelDepth = 12,
    .twoBufferMemories = false,
    // The frame buffer lies in four banks; the medium configuration's two
    // Camera Link chips have a pixel clock each.
    .fourBufferMemories = true,
    .pixelClockPerChip = true,
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// Kestravel's camera type (the medium configuration's), tap geometry,
// sensor size and region of interest; no Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkMediumTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kKestravelEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(1, 4),
    // The frame buffer's four banks hold four times 2^(A-1) words.
    .memoryBanks = 4,
};
using ImageGeometry = applets::AreaGeometryBinding<kLayout, kImageGeometry>;

// Kestravel's camera simulator: four pixels per 8 ns tick.
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(4);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Kestravel's lookup table: one gray table of 4096 12-bit entries.
constexpr applets::LookupTableConstants kLookupTable =
    applets::family_constants::lookupTables(applets::LutLayout::Gray, 12, 12);
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// Kestravel's area trigger: the board's trigger module in process 1, with the
// one camera's half.
using AreaTrigger = applets::area_trigger::Families<kLayout>;

// Kestravel's debug and injection interface: it inserts only at a source
// whose operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTable, Simulator, &AreaTrigger::Control::Generators::idle,
                                         Identity, CameraPort, ImageGeometry, AreaTrigger::InputOutput,
                                         AreaTrigger::Control, Debug>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Kestravel",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 1,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&kestravelTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::kestravel

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::kestravel::kDefinition; }
