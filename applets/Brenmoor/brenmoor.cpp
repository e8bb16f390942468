// Brenmoor: the constants of its handler families, each family of
// applets/common bound to Brenmoor's process layout, and the library's entry,
// whose instances are AppletBase over Brenmoor's tables with those handlers.
#include "brenmoor.h"

#include <chrono>
#include <cstdint>

#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "lookup_table.h"
#include "brenmoor_tables.h"
#include "brenmoor_tree.h"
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
    .sorter = {.tapSlots = 4, .resortSelects = 16, .granularity = 4},
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kBrenmoorEnumTables[enum_table::kVantagePoint],
    .limits = {.maxWidth = 16384,
               .maxHeight = 65535,
               .minSensorWidth = 8,
               .minSensorHeight = 1,
               .minWidth = 8,
               .minHeight = 1,
               .xAlignment = 4},
};
using ImageGeometry = applets::AreaGeometryBinding<kLayout, kImageGeometry>;

// Brenmoor's camera simulator: four pixels per 8 ns tick.
constexpr applets::CameraSimulatorConstants kSimulator{
    .sources = &kBrenmoorEnumTables[enum_table::kImageSource],
    .patterns = &kBrenmoorEnumTables[enum_table::kSimulatorPattern],
    .rolls = &kBrenmoorEnumTables[enum_table::kOnOff],
    .speedModes = &kBrenmoorEnumTables[enum_table::kSimulatorSpeedMode],
    .triggerModes = &kBrenmoorEnumTables[enum_table::kSimulatorTriggerMode],
    .pixelsPerClock = 4,
};

using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Brenmoor's lookup table: one gray table of 4096 16-bit entries per camera
// process, which the design can switch out of the pixel path.
constexpr applets::LookupTableConstants kLookupTables{
    .layout = applets::LutLayout::Gray,
    .inBits = 12,
    .outBits = 16,
    .types = &kBrenmoorEnumTables[enum_table::kLUTType],
    .onOff = &kBrenmoorEnumTables[enum_table::kOnOff],
    .switchable = true,
};
using LookupTables = applets::LookupTableBinding<kLayout, kLookupTables>;

// Brenmoor's trigger input, input statistics and trigger outputs: the
// board's trigger module in process 2, with a half for each camera.
constexpr applets::TriggerInputConstants kTriggerInput{
    .sources = &kBrenmoorEnumTables[enum_table::kTriggerInputSource],
    .polarities = &kBrenmoorEnumTables[enum_table::kPolarity],
    .apply = &kBrenmoorEnumTables[enum_table::kApply],
    // General-purpose inputs 0 to 7 are select codes 0 to 7; front inputs 16 to 19 follow as 8 to 11.
    .coding = {16, 8},
    // The design counts the debounce in 24 ns steps, 2 to 63 of them.
    .minimumDebounce = 0.048,
    .maximumDebounce = 1.512,
    .debounceStepNanoseconds = 24.0,
    .maximumDownscale = 2147483647,
    .statisticsTickNanoseconds = 8.0,
};


constexpr applets::OutputSources kOutputSources{&kBrenmoorEnumTables[enum_table::kOutputSource], applets::kTwoCameraAreaOutputSourceCodes};

constexpr applets::TriggerOutputConstants kTriggerOutput{
    .sources = &kOutputSources,
    .pulseGenerators = &kBrenmoorEnumTables[enum_table::kPulseGenerator],
    .apply = &kBrenmoorEnumTables[enum_table::kApply],
};
using TriggerInputOutput = applets::TriggerInputOutputBinding<kLayout, kTriggerInput, kTriggerOutput>;

// Brenmoor's pulse-form generators and frame rate, area trigger mode machine
// and software trigger with its queue: one trigger half per camera in the
// board's trigger module, TriggerCam0 for port A and TriggerCam1 for port B.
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
    .modes = &kBrenmoorEnumTables[enum_table::kAreaTriggerMode],
    .states = &kBrenmoorEnumTables[enum_table::kTriggerState],
    // Camera B's half can follow camera A's generator.
    .secondCameraFollows = true,
    .modesWithSynchronization = &kBrenmoorEnumTables[enum_table::kAreaTriggerModeWithSynchronization],
};

constexpr applets::SoftwareTriggerConstants kSoftwareTrigger{
    .queueModeTable = &kBrenmoorEnumTables[enum_table::kOnOff],
    .unqueuedPeriod = 10,
    .pulsePause = std::chrono::nanoseconds{80},
    .minimumThreshold = 2,
    .maximumThreshold = 2047,
};

using TriggerControl = applets::TriggerControlBinding<kLayout, kGenerators, kTriggerMode, kSoftwareTrigger>;

// Brenmoor's debug and injection interface.
constexpr applets::DebugInterfaceConstants kDebug{
    .onOff = &kBrenmoorEnumTables[enum_table::kOnOff],
    .apply = &kBrenmoorEnumTables[enum_table::kApply],
    .writeFlags = &kBrenmoorEnumTables[enum_table::kDebugWriteFlag],
};
using Debug = applets::DebugInterfaceBinding<kLayout, kDebug>;

// Every family's bindings are constants here: each dispatch row that needs a
// handler has exactly one.
constexpr applets::HandlerSet kHandlerSets[] = {
    Identity::kBindings, CameraPort::kBindings, ImageGeometry::kBindings, Simulator::kBindings, LookupTables::kBindings, TriggerInputOutput::kBindings, TriggerControl::kBindings, Debug::kBindings,
};
static_assert(applets::handlersFitRows(Parameters::kParameters, kHandlerSets, true));
static_assert(applets::lutShadowFits(LookupTables::kConfig, Parameters::kShadowFields), "a LUT shadow of another size than its table");
constexpr applets::AppletHandlers kHandlers{kHandlerSets, &TriggerControl::Generators::idle, &Simulator::configValue};

constexpr framework::AppletDefinition kDefinition{
    .name = "Brenmoor",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kCqParameterCount,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&brenmoorTables, kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::brenmoor

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::brenmoor::kDefinition; }
