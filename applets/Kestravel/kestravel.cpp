// Kestravel: the constants of its handler families, each family of
// applets/common bound to Kestravel's process layout of one camera, and the
// library's entry, whose instances are AppletBase over Kestravel's tables
// with those handlers.
#include "kestravel.h"

#include <chrono>
#include <cstdint>
#include <iterator>

#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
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
constexpr applets::CameraSimulatorConstants kSimulator{
    .sources = &kKestravelEnumTables[enum_table::kImageSource],
    .patterns = &kKestravelEnumTables[enum_table::kSimulatorPattern],
    .rolls = &kKestravelEnumTables[enum_table::kOnOff],
    .speedModes = &kKestravelEnumTables[enum_table::kSimulatorSpeedMode],
    .triggerModes = &kKestravelEnumTables[enum_table::kSimulatorTriggerMode],
    .pixelsPerClock = 4,
};
using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Kestravel's lookup table: one gray table of 4096 12-bit entries.
constexpr applets::LookupTableConstants kLookupTable{
    .layout = applets::LutLayout::Gray,
    .inBits = 12,
    .outBits = 12,
    .types = &kKestravelEnumTables[enum_table::kLUTType],
    .onOff = &kKestravelEnumTables[enum_table::kOnOff],
};
using LookupTable = applets::LookupTableBinding<kLayout, kLookupTable>;

// Kestravel's trigger input, input statistics and trigger outputs: the
// trigger module in process 1 with one half, that of its camera.
constexpr applets::TriggerInputConstants kTriggerInput{
    .sources = &kKestravelEnumTables[enum_table::kTriggerInputSource],
    .polarities = &kKestravelEnumTables[enum_table::kPolarity],
    .apply = &kKestravelEnumTables[enum_table::kApply],
    // General-purpose inputs 0 to 7 are select codes 0 to 7; front inputs 16 to 19 follow as 8 to 11.
    .coding = {16, 8},
    // The design counts the debounce in 24 ns steps, 2 to 63 of them.
    .minimumDebounce = 0.048,
    .maximumDebounce = 1.512,
    .debounceStepNanoseconds = 24.0,
    .maximumDownscale = 2147483647,
    .statisticsTickNanoseconds = 8.0,
};

// What the design makes of each output source constant, in the order of
// the source table: select code, select index, invert flag. The generic
// pulse generators are those of the camera (A).
constexpr applets::OutputSourceCode kOutputSourceCodes[] = {
    {5, {5}, {20}, 1},        // VCC
    {4, {4}, {20}, 0},        // GND
    {50, {50}, {0}, 0},       // CAM_A_PULSEGEN0
    {51, {51}, {1}, 0},       // CAM_A_PULSEGEN1
    {52, {52}, {2}, 0},       // CAM_A_PULSEGEN2
    {53, {53}, {3}, 0},       // CAM_A_PULSEGEN3
    {60, {60}, {0}, 1},       // CAM_A_NOT_PULSEGEN0
    {61, {61}, {1}, 1},       // CAM_A_NOT_PULSEGEN1
    {62, {62}, {2}, 1},       // CAM_A_NOT_PULSEGEN2
    {63, {63}, {3}, 1},       // CAM_A_NOT_PULSEGEN3
    {10, {10}, {8}, 0},       // BYPASS_GPI_0
    {20, {20}, {8}, 1},       // NOT_BYPASS_GPI_0
    {11, {11}, {9}, 0},       // BYPASS_GPI_1
    {21, {21}, {9}, 1},       // NOT_BYPASS_GPI_1
    {12, {12}, {10}, 0},      // BYPASS_GPI_2
    {22, {22}, {10}, 1},      // NOT_BYPASS_GPI_2
    {13, {13}, {11}, 0},      // BYPASS_GPI_3
    {23, {23}, {11}, 1},      // NOT_BYPASS_GPI_3
    {14, {14}, {12}, 0},      // BYPASS_GPI_4
    {24, {24}, {12}, 1},      // NOT_BYPASS_GPI_4
    {15, {15}, {13}, 0},      // BYPASS_GPI_5
    {25, {25}, {13}, 1},      // NOT_BYPASS_GPI_5
    {16, {16}, {14}, 0},      // BYPASS_GPI_6
    {26, {26}, {14}, 1},      // NOT_BYPASS_GPI_6
    {17, {17}, {15}, 0},      // BYPASS_GPI_7
    {27, {27}, {15}, 1},      // NOT_BYPASS_GPI_7
    {30, {30}, {16}, 0},      // BYPASS_FRONT_GPI_0
    {40, {40}, {16}, 1},      // NOT_BYPASS_FRONT_GPI_0
    {31, {31}, {17}, 0},      // BYPASS_FRONT_GPI_1
    {41, {41}, {17}, 1},      // NOT_BYPASS_FRONT_GPI_1
    {32, {32}, {18}, 0},      // BYPASS_FRONT_GPI_2
    {42, {42}, {18}, 1},      // NOT_BYPASS_FRONT_GPI_2
    {33, {33}, {19}, 0},      // BYPASS_FRONT_GPI_3
    {43, {43}, {19}, 1},      // NOT_BYPASS_FRONT_GPI_3
    {0, {50}, {0}, 0},        // PULSEGEN0
    {1, {51}, {1}, 0},        // PULSEGEN1
    {2, {52}, {2}, 0},        // PULSEGEN2
    {3, {53}, {3}, 0},        // PULSEGEN3
    {6, {60}, {0}, 1},        // NOT_PULSEGEN0
    {7, {61}, {1}, 1},        // NOT_PULSEGEN1
    {8, {62}, {2}, 1},        // NOT_PULSEGEN2
    {9, {63}, {3}, 1},        // NOT_PULSEGEN3
};
static_assert(std::size(kOutputSourceCodes) == 42);

constexpr applets::OutputSources kOutputSources{&kKestravelEnumTables[enum_table::kOutputSource], kOutputSourceCodes};

constexpr applets::TriggerOutputConstants kTriggerOutput{
    .sources = &kOutputSources,
    .pulseGenerators = &kKestravelEnumTables[enum_table::kPulseGenerator],
    .apply = &kKestravelEnumTables[enum_table::kApply],
};
using TriggerInputOutput = applets::TriggerInputOutputBinding<kLayout, kTriggerInput, kTriggerOutput>;

// Kestravel's pulse-form generators and frame rate, area trigger mode
// machine and software trigger with its queue: the one trigger half,
// TriggerCam0.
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
    .modes = &kKestravelEnumTables[enum_table::kAreaTriggerMode],
    .states = &kKestravelEnumTables[enum_table::kTriggerState],
    // One camera: no half follows another.
    .secondCameraFollows = false,
    .modesWithSynchronization = nullptr,
};

constexpr applets::SoftwareTriggerConstants kSoftwareTrigger{
    .queueModeTable = &kKestravelEnumTables[enum_table::kOnOff],
    .unqueuedPeriod = 10,
    .pulsePause = std::chrono::nanoseconds{80},
    .minimumThreshold = 2,
    .maximumThreshold = 2047,
};

using TriggerControl = applets::TriggerControlBinding<kLayout, kGenerators, kTriggerMode, kSoftwareTrigger>;

// Kestravel's debug and injection interface.
constexpr applets::DebugInterfaceConstants kDebug{
    .onOff = &kKestravelEnumTables[enum_table::kOnOff],
    .apply = &kKestravelEnumTables[enum_table::kApply],
    .writeFlags = &kKestravelEnumTables[enum_table::kDebugWriteFlag],
};
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
constexpr applets::HandlerSet kHandlerSets[] = {
    Identity::kBindings, CameraPort::kBindings, ImageGeometry::kBindings, Simulator::kBindings, LookupTable::kBindings, TriggerInputOutput::kBindings, TriggerControl::kBindings, Debug::kBindings,
};
static_assert(applets::handlersFitRows(Parameters::kParameters, kHandlerSets, true));
static_assert(applets::lutShadowFits(LookupTable::kConfig, Parameters::kShadowFields), "a LUT shadow of another size than its table");
constexpr applets::AppletHandlers kHandlers{kHandlerSets, &TriggerControl::Generators::idle, &Simulator::configValue};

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
