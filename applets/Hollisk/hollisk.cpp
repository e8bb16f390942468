// Hollisk: the constants of its handler families, each family of
// applets/common bound to Hollisk's process layout of one camera, and the
// library's entry, whose instances are AppletBase over Hollisk's tables
// with those handlers.
#include "hollisk.h"

#include "applet_families.h"
#include "area_trigger_tables.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "family_constants.h"
#include "hollisk_tables.h"
#include "hollisk_tree.h"
#include "lookup_table.h"
#include "medium_configuration.h"
#include "region_of_interest.h"
#include "trigger_mode.h"
#include "trigger_output.h"

namespace velk::hollisk {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Hollisk's camera port, output format and camera status.
// The colour formats of the output stage and their component widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{2, 8}, {5, 10}, {7, 12}, {6, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kHolliskEnumTables[enum_table::kYesNo],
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

// Hollisk's camera type (the medium configuration's), tap geometry,
// sensor size, region of interest and Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkMediumTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kHolliskEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(4, 4),
    .bayerStage = true,
    .bayerPatterns = &kHolliskEnumTables[enum_table::kBayerPhase],
    // The gains reach the design in steps of 1/1024 up to 4095/1024.
    .maxGain = 4095.0 / 1024.0,
    // The frame buffer's four banks hold four times 2^(A-1) words.
    .memoryBanks = 4,
};
using ImageGeometry = applets::AreaGeometryBinding<kLayout, kImageGeometry>;

// Hollisk's camera simulator: four pixels per 8 ns tick.
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(4);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Hollisk's lookup tables: three colour tables of 4096 12-bit entries.
constexpr applets::LookupTableConstants kLookupTables =
    applets::family_constants::lookupTables(applets::LutLayout::Colour, 12, 12);
using LookupTables = applets::LookupTableBinding<kLayout, kLookupTables>;

// Hollisk's area trigger: the board's trigger module in process 1, with the
// one camera's half.
using AreaTrigger = applets::area_trigger::Families<kLayout>;

// Hollisk's debug and injection interface: an insert reads the source's
// operation mode first, and a monitor source whose pixel value the design's
// tree does not describe offers no output pixel range (maximum 0).
constexpr applets::DebugInterfaceConstants kDebugInterface = applets::family_constants::debugInterface(
    applets::DebugChoiceCheck::OperationModeReadable, applets::DebugMissingPixelNode::ZeroesMaximum);
using Debug = applets::DebugInterfaceBinding<kLayout, kDebugInterface>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTables, Simulator, &AreaTrigger::Control::Generators::idle,
                                         Identity, CameraPort, ImageGeometry, AreaTrigger::InputOutput,
                                         AreaTrigger::Control, Debug>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Hollisk",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 1,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&holliskTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::hollisk

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::hollisk::kDefinition; }
