// Oppalind: the constants of its handler families, each family of
// applets/common bound to Oppalind's process layout (one camera), and the
// library's entry, whose instances are AppletBase over Oppalind's tables with
// those handlers.
#include "oppalind.h"

#include <cstdint>

#include "applet_families.h"
#include "area_trigger_tables.h"
#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "family_constants.h"
#include "full_configuration.h"
#include "line_geometry.h"
#include "lookup_table.h"
#include "oppalind_tables.h"
#include "oppalind_tree.h"
#include "trigger_mode.h"
#include "trigger_output.h"

namespace velk::oppalind {

namespace {

constexpr const applets::EnumTable* table(std::uint16_t position) { return &kOppalindEnumTables[position]; }

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Oppalind's camera port, output format and camera status: gray formats of
// 8, 10 and 16 bits, a pixel clock per cable channel.
constexpr applets::OutputFormatRow kOutputFormats[] = {{3, 8}, {21, 10}, {1, 16}};

constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = table(enum_table::kYesNo),
    .outputFormats = kOutputFormats,
    .rightAlignedBits = 10,
    .trashOnDmaZero = true,
    .pixelDepth = 10,
    .twoBufferMemories = false,
    .pixelClockPerChip = true,
    .pixelClockChipZ = true,
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// The camera type, the full configuration's tap geometries and the region
// of interest: lines of up to 16384 pixels in steps of 8, frames of up to
// 65535 lines in the buffer.
constexpr applets::LineGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkFullTypes,
    .sorter = applets::kFullConfigurationSorter,
    .geometries = applets::kFullLineTapGeometries,
    .vantagePoints = table(enum_table::kVantagePoint),
    .limits = {.maxLine = 16384,
               .maxHeight = 65535,
               .minSensorWidth = 8,
               .minWidth = 8,
               .minHeight = 1,
               .xAlignment = 8},
    .window = nullptr,
    .areaScan = true,
};
using ImageGeometry = applets::LineGeometryBinding<kLayout, kImageGeometry>;

// Oppalind's camera simulator: eight pixels per 8 ns tick.
constexpr applets::CameraSimulatorConstants kSimulator = applets::family_constants::cameraSimulator(8);
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// One gray lookup table of 1024 10-bit entries.
constexpr applets::LookupTableConstants kLookupTable =
    applets::family_constants::lookupTables(applets::LutLayout::Gray, 10, 10);
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// Oppalind's area trigger: the board's trigger module in process 1, with the
// one camera's half.
using AreaTrigger = applets::area_trigger::Families<kLayout>;

// The debug and injection interface: it inserts only at a source whose
// operation mode it can read, and a monitor source whose pixel value the
// library's tree does not show has an output pixel maximum of 0.
constexpr applets::DebugInterfaceConstants kDebug = applets::family_constants::debugInterface(
    applets::DebugChoiceCheck::OperationModeReadable, applets::DebugMissingPixelNode::ZeroesMaximum);
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
using Families = applets::AppletFamilies<Parameters, LookupTable, Simulator, &AreaTrigger::Control::Generators::idle,
                                         Identity, CameraPort, ImageGeometry, AreaTrigger::InputOutput,
                                         AreaTrigger::Control, Debug>;

constexpr framework::AppletDefinition kDefinition{
    .name = "Oppalind",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 1,
    .cqParameterCount = kTableCounts.cqParameters,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&oppalindTables, Families::kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::oppalind

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::oppalind::kDefinition; }
