// Kestravel: the constants of its handler families, each family of
// applets/common bound to Kestravel's process layout of one camera, and the
// library's entry, whose instances are AppletBase over Kestravel's tables
// with those handlers.
#include "kestravel.h"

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
    .sorter = {.tapSlots = 4, .resortSelects = 16, .granularity = 4},
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kKestravelEnumTables[enum_table::kVantagePoint],
    .limits = {.maxWidth = 16384,
               .maxHeight = 65535,
               .minSensorWidth = 8,
               .minSensorHeight = 1,
               .minWidth = 8,
               .minHeight = 1,
               .xAlignment = 4},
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

// Kestravel's debug and injection interface.
using Debug = applets::DebugInterfaceBinding<kLayout, applets::family_constants::kDebugInterface>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
constexpr applets::HandlerSet kHandlerSets[] = {
    Identity::kBindings, CameraPort::kBindings, ImageGeometry::kBindings, Simulator::kBindings,
    LookupTable::kBindings, AreaTrigger::InputOutput::kBindings, AreaTrigger::Control::kBindings, Debug::kBindings,
};
static_assert(applets::handlersFitRows(Parameters::kParameters, kHandlerSets, true));
static_assert(applets::lutShadowFits(LookupTable::kConfig, Parameters::kShadowFields), "a LUT shadow of another size than its table");
constexpr applets::AppletHandlers kHandlers{kHandlerSets, &AreaTrigger::Control::Generators::idle, &Simulator::configValue};

constexpr framework::AppletDefinition kDefinition{
    .name = "Kestravel",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 1,
    .cqParameterCount = kCqParameterCount,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&kestravelTables, kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::kestravel

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::kestravel::kDefinition; }
