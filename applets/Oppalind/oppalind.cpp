// Oppalind: the constants of its handler families, each family of
// applets/common bound to Oppalind's process layout (one camera), and the
// library's entry, whose instances are AppletBase over Oppalind's tables with
// those handlers.
#include "oppalind.h"

#include <chrono>
#include <cstdint>
#include <iterator>

#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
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
constexpr applets::CameraSimulatorConstants kSimulator{
    .sources = table(enum_table::kImageSource),
    .patterns = table(enum_table::kSimulatorPattern),
    .rolls = table(enum_table::kOnOff),
    .speedModes = table(enum_table::kSimulatorSpeedMode),
    .triggerModes = table(enum_table::kSimulatorTriggerMode),
    .pixelsPerClock = 8,
};
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// One gray lookup table of 1024 10-bit entries.
constexpr applets::LookupTableConstants kLookupTable{
    .layout = applets::LutLayout::Gray,
    .inBits = 10,
    .outBits = 10,
    .types = table(enum_table::kLUTType),
    .onOff = table(enum_table::kOnOff),
};
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// The trigger input, input statistics and trigger outputs of the board's
// trigger module in process 1, with one trigger half.
constexpr applets::TriggerInputConstants kTriggerInput{
    .sources = table(enum_table::kTriggerInputSource),
    .polarities = table(enum_table::kPolarity),
    .apply = table(enum_table::kApply),
    // General-purpose inputs 0 to 7 are select codes 0 to 7; front inputs 16 to 19 follow as 8 to 11.
    .coding = {16, 8},
    // The design counts the debounce in 24 ns steps, 2 to 63 of them.
    .minimumDebounce = 0.048,
    .maximumDebounce = 1.512,
    .debounceStepNanoseconds = 24.0,
    .maximumDownscale = 2147483647,
    .statisticsTickNanoseconds = 8.0,
};

// What the design makes of each output source constant, in the order of the
// source table: select code, select index, invert flag. The generic pulse
// generators are the camera's own (A).
constexpr applets::OutputSourceCode kOutputSourceCodes[] = {
    {5, {5, 5}, {20, 20}, 1},  // VCC
    {4, {4, 4}, {20, 20}, 0},  // GND
    {50, {50, 50}, {0, 0}, 0},  // CAM_A_PULSEGEN0
    {51, {51, 51}, {1, 1}, 0},  // CAM_A_PULSEGEN1
    {52, {52, 52}, {2, 2}, 0},  // CAM_A_PULSEGEN2
    {53, {53, 53}, {3, 3}, 0},  // CAM_A_PULSEGEN3
    {60, {60, 60}, {0, 0}, 1},  // CAM_A_NOT_PULSEGEN0
    {61, {61, 61}, {1, 1}, 1},  // CAM_A_NOT_PULSEGEN1
    {62, {62, 62}, {2, 2}, 1},  // CAM_A_NOT_PULSEGEN2
    {63, {63, 63}, {3, 3}, 1},  // CAM_A_NOT_PULSEGEN3
    {10, {10, 10}, {8, 8}, 0},  // BYPASS_GPI_0
    {20, {20, 20}, {8, 8}, 1},  // NOT_BYPASS_GPI_0
    {11, {11, 11}, {9, 9}, 0},  // BYPASS_GPI_1
    {21, {21, 21}, {9, 9}, 1},  // NOT_BYPASS_GPI_1
    {12, {12, 12}, {10, 10}, 0},  // BYPASS_GPI_2
    {22, {22, 22}, {10, 10}, 1},  // NOT_BYPASS_GPI_2
    {13, {13, 13}, {11, 11}, 0},  // BYPASS_GPI_3
    {23, {23, 23}, {11, 11}, 1},  // NOT_BYPASS_GPI_3
    {14, {14, 14}, {12, 12}, 0},  // BYPASS_GPI_4
    {24, {24, 24}, {12, 12}, 1},  // NOT_BYPASS_GPI_4
    {15, {15, 15}, {13, 13}, 0},  // BYPASS_GPI_5
    {25, {25, 25}, {13, 13}, 1},  // NOT_BYPASS_GPI_5
    {16, {16, 16}, {14, 14}, 0},  // BYPASS_GPI_6
    {26, {26, 26}, {14, 14}, 1},  // NOT_BYPASS_GPI_6
    {17, {17, 17}, {15, 15}, 0},  // BYPASS_GPI_7
    {27, {27, 27}, {15, 15}, 1},  // NOT_BYPASS_GPI_7
    {30, {30, 30}, {16, 16}, 0},  // BYPASS_FRONT_GPI_0
    {40, {40, 40}, {16, 16}, 1},  // NOT_BYPASS_FRONT_GPI_0
    {31, {31, 31}, {17, 17}, 0},  // BYPASS_FRONT_GPI_1
    {41, {41, 41}, {17, 17}, 1},  // NOT_BYPASS_FRONT_GPI_1
    {32, {32, 32}, {18, 18}, 0},  // BYPASS_FRONT_GPI_2
    {42, {42, 42}, {18, 18}, 1},  // NOT_BYPASS_FRONT_GPI_2
    {33, {33, 33}, {19, 19}, 0},  // BYPASS_FRONT_GPI_3
    {43, {43, 43}, {19, 19}, 1},  // NOT_BYPASS_FRONT_GPI_3
    {0, {50, 50}, {0, 0}, 0},  // PULSEGEN0
    {1, {51, 51}, {1, 1}, 0},  // PULSEGEN1
    {2, {52, 52}, {2, 2}, 0},  // PULSEGEN2
    {3, {53, 53}, {3, 3}, 0},  // PULSEGEN3
    {6, {60, 60}, {0, 0}, 1},  // NOT_PULSEGEN0
    {7, {61, 61}, {1, 1}, 1},  // NOT_PULSEGEN1
    {8, {62, 62}, {2, 2}, 1},  // NOT_PULSEGEN2
    {9, {63, 63}, {3, 3}, 1},  // NOT_PULSEGEN3
};
static_assert(std::size(kOutputSourceCodes) == 42);

constexpr applets::OutputSources kOutputSources{table(enum_table::kOutputSource), kOutputSourceCodes};

constexpr applets::TriggerOutputConstants kTriggerOutput{
    .sources = &kOutputSources,
    .pulseGenerators = table(enum_table::kPulseGenerator),
    .apply = table(enum_table::kApply),
};
using TriggerInputOutput = applets::TriggerInputOutputBinding<kLayout, kTriggerInput, kTriggerOutput>;

// The pulse-form generators and frame rate, the area trigger mode machine
// and the software trigger with its queue, of the one trigger half.
constexpr applets::TriggerGeneratorConstants kGenerators{
    .tickNanoseconds = 8.0,
    .periodOverhead = 9,
    .minimumFrameRate = 0.0291038304567337,  // Hz: a period of 2^32 ticks
    .maximumFrameRate = 12'500'000.0,        // Hz: a period of 10 ticks
    .maximumDelay = 34'000'000.0,            // us
    .minimumWidth = 1.0,
    .maximumWidth = 68'000'000.0,
    .maximumDownscale = 7,
    .maximumMultiplyPulses = 65'535,
    .queueCapacity = 2040,
};

constexpr applets::TriggerModeConstants kTriggerMode{
    .modes = table(enum_table::kAreaTriggerMode),
    .states = table(enum_table::kTriggerState),
    .secondCameraFollows = false,
    .modesWithSynchronization = nullptr,
};

constexpr applets::SoftwareTriggerConstants kSoftwareTrigger{
    .queueModeTable = table(enum_table::kOnOff),
    .unqueuedPeriod = 10,
    .pulsePause = std::chrono::nanoseconds{80},
    .minimumThreshold = 2,
    .maximumThreshold = 2047,
};

using TriggerControl = applets::TriggerControlBinding<kLayout, kGenerators, kTriggerMode, kSoftwareTrigger>;

// The debug and injection interface.
constexpr applets::DebugInterfaceConstants kDebug{
    .onOff = table(enum_table::kOnOff),
    .apply = table(enum_table::kApply),
    .writeFlags = table(enum_table::kDebugWriteFlag),
};
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
constexpr applets::HandlerSet kHandlerSets[] = {
    Identity::kBindings,  CameraPort::kBindings,           ImageGeometry::kBindings, Simulator::kBindings,
    LookupTable::kBindings, TriggerInputOutput::kBindings, TriggerControl::kBindings, Debug::kBindings,
};
static_assert(applets::handlersFitRows(Parameters::kParameters, kHandlerSets, true));
static_assert(applets::lutShadowFits(LookupTable::kConfig, Parameters::kShadowFields), "a LUT shadow of another size than its table");
constexpr applets::AppletHandlers kHandlers{kHandlerSets, &TriggerControl::Generators::idle, &Simulator::configValue};

constexpr framework::AppletDefinition kDefinition{
    .name = "Oppalind",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 1,
    .cqParameterCount = kCqParameterCount,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&oppalindTables, kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::oppalind

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::oppalind::kDefinition; }
