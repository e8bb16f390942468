// Dunmire: the constants of its handler families, each family of
// applets/common bound to Dunmire's process layout, and the library's entry,
// whose instances are AppletBase over Dunmire's tables with those handlers.
#include "dunmire.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iterator>

#include "board_status.h"
#include "camera_port.h"
#include "camera_simulator.h"
#include "debug_interface.h"
#include "lookup_table.h"
#include "dunmire_tables.h"
#include "dunmire_tree.h"
#include "region_of_interest.h"
#include "trigger_mode.h"
#include "trigger_output.h"

namespace velk::dunmire {

namespace {

// Version 2, revision 1.
using Identity = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// Dunmire's camera port and camera status: an RGB camera whose components
// the design passes on as they come, so FG_FORMAT is only kept.
constexpr applets::CameraPortConstants kCameraPort{
    .yesNo = &kDunmireEnumTables[enum_table::kYesNo],
    .outputFormats = {},
    .rightAlignedBits = 8,
    .trashOnDmaZero = false,
    .pixelDepth = 8,
    // Each camera's image buffer has one memory.
    .twoBufferMemories = false,
    .outputStage = false,
    .storedFormats = &kDunmireEnumTables[enum_table::kOutputFormat],
};
using CameraPort = applets::CameraPortBinding<kLayout, kCameraPort>;

// The one camera type: three 8-bit components in one 24-bit pixel. The
// camera input takes no mode for it.
constexpr applets::CameraTypeRow kRgbCamera[] = {{500, 0, 24}};
constexpr applets::CameraLinkTypes kCameraTypes{kRgbCamera, ""};

// The geometries of Dunmire's sorter: the area-scan geometries with four
// multiplexers, each geometry's four selects fixed whatever the vantage
// point (the region geometries of two taps swap the middle two).
constexpr auto kTapGeometries = [] {
    std::array<applets::AreaTapGeometry, applets::kAreaTapGeometries.size()> rows = applets::kAreaTapGeometries;
    for (applets::AreaTapGeometry& row : rows) {
        const bool swapped = row.value == 0x1200211 || row.value == 0x2200110 || row.value == 0x2210110 ||
                             row.value == 0x2220110;
        const std::uint8_t selects[applets::kMaxResortSelects] = {0, swapped ? std::uint8_t{2} : std::uint8_t{1},
                                                                  swapped ? std::uint8_t{1} : std::uint8_t{2}, 3};
        std::copy(std::begin(selects), std::end(selects), std::begin(row.resort));
    }
    return rows;
}();

// Dunmire's camera type, tap geometry, sensor size, region of interest and
// white balance: one memory per buffer, no Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &kCameraTypes,
    .sorter = {.tapSlots = 4, .resortSelects = 4, .granularity = 1},
    .geometries = kTapGeometries,
    .vantagePoints = &kDunmireEnumTables[enum_table::kVantagePoint],
    .limits = {.maxWidth = 16384,
               .maxHeight = 65535,
               .minSensorWidth = 8,
               .minSensorHeight = 1,
               .minWidth = 8,
               .minHeight = 1,
               .xAlignment = 1},
    // The gains reach the design in steps of 1/1024 up to 4095/1024.
    .maxGain = 4095.0 / 1024.0,
    .memoryPrefix = "Device1_Process{cam}_Buffer_0_DRAM_A_0_",
    .memoryBanks = 1,
    .resortFollowsVantage = false,
    .whiteBalance = true,
    .whiteBalancePrefix = "Device1_Process{cam}_WhiteBalance_White_",
};
using ImageGeometry = applets::AreaGeometryBinding<kLayout, kImageGeometry>;

// Dunmire's camera simulator: one pixel per 8 ns tick.
constexpr applets::CameraSimulatorConstants kSimulator{
    .sources = &kDunmireEnumTables[enum_table::kImageSource],
    .patterns = &kDunmireEnumTables[enum_table::kSimulatorPattern],
    .rolls = &kDunmireEnumTables[enum_table::kOnOff],
    .speedModes = &kDunmireEnumTables[enum_table::kSimulatorSpeedMode],
    .triggerModes = &kDunmireEnumTables[enum_table::kSimulatorTriggerMode],
    .pixelsPerClock = 1,
};

using Simulator = applets::CameraSimulatorBinding<kLayout, kSimulator>;

// Dunmire's lookup tables: three colour tables of 256 8-bit entries per
// camera process.
constexpr applets::LookupTableConstants kLookupTables{
    .layout = applets::LutLayout::Colour,
    .inBits = 8,
    .outBits = 8,
    .types = &kDunmireEnumTables[enum_table::kLUTType],
    .onOff = &kDunmireEnumTables[enum_table::kOnOff],
};
using LookupTables = applets::LookupTableBinding<kLayout, kLookupTables>;

// Dunmire's trigger input, input statistics and trigger outputs: the
// board's trigger module in process 2, with a half for each camera.
constexpr applets::TriggerInputConstants kTriggerInput{
    .sources = &kDunmireEnumTables[enum_table::kTriggerInputSource],
    .polarities = &kDunmireEnumTables[enum_table::kPolarity],
    .apply = &kDunmireEnumTables[enum_table::kApply],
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
// the source table: select code per process, select index per process,
// invert flag. The generic pulse generators are those of the process's
// own camera: A (select 0 to 3) for process 0, B (4 to 7) for process 1.
constexpr applets::OutputSourceCode kOutputSourceCodes[] = {
    {5, {5, 5}, {20, 20}, 1},     // VCC
    {4, {4, 4}, {20, 20}, 0},     // GND
    {50, {50, 50}, {0, 0}, 0},    // CAM_A_PULSEGEN0
    {51, {51, 51}, {1, 1}, 0},    // CAM_A_PULSEGEN1
    {52, {52, 52}, {2, 2}, 0},    // CAM_A_PULSEGEN2
    {53, {53, 53}, {3, 3}, 0},    // CAM_A_PULSEGEN3
    {60, {60, 60}, {0, 0}, 1},    // CAM_A_NOT_PULSEGEN0
    {61, {61, 61}, {1, 1}, 1},    // CAM_A_NOT_PULSEGEN1
    {62, {62, 62}, {2, 2}, 1},    // CAM_A_NOT_PULSEGEN2
    {63, {63, 63}, {3, 3}, 1},    // CAM_A_NOT_PULSEGEN3
    {54, {54, 54}, {4, 4}, 0},    // CAM_B_PULSEGEN0
    {55, {55, 55}, {5, 5}, 0},    // CAM_B_PULSEGEN1
    {56, {56, 56}, {6, 6}, 0},    // CAM_B_PULSEGEN2
    {57, {57, 57}, {7, 7}, 0},    // CAM_B_PULSEGEN3
    {64, {64, 64}, {4, 4}, 1},    // CAM_B_NOT_PULSEGEN0
    {65, {65, 65}, {5, 5}, 1},    // CAM_B_NOT_PULSEGEN1
    {66, {66, 66}, {6, 6}, 1},    // CAM_B_NOT_PULSEGEN2
    {67, {67, 67}, {7, 7}, 1},    // CAM_B_NOT_PULSEGEN3
    {10, {10, 10}, {8, 8}, 0},    // BYPASS_GPI_0
    {20, {20, 20}, {8, 8}, 1},    // NOT_BYPASS_GPI_0
    {11, {11, 11}, {9, 9}, 0},    // BYPASS_GPI_1
    {21, {21, 21}, {9, 9}, 1},    // NOT_BYPASS_GPI_1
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
    {0, {50, 54}, {0, 4}, 0},     // PULSEGEN0
    {1, {51, 55}, {1, 5}, 0},     // PULSEGEN1
    {2, {52, 56}, {2, 6}, 0},     // PULSEGEN2
    {3, {53, 57}, {3, 7}, 0},     // PULSEGEN3
    {6, {60, 64}, {0, 4}, 1},     // NOT_PULSEGEN0
    {7, {61, 65}, {1, 5}, 1},     // NOT_PULSEGEN1
    {8, {62, 66}, {2, 6}, 1},     // NOT_PULSEGEN2
    {9, {63, 67}, {3, 7}, 1},     // NOT_PULSEGEN3
};
static_assert(std::size(kOutputSourceCodes) == 50);

constexpr applets::OutputSources kOutputSources{&kDunmireEnumTables[enum_table::kOutputSource], kOutputSourceCodes};

constexpr applets::TriggerOutputConstants kTriggerOutput{
    .sources = &kOutputSources,
    .pulseGenerators = &kDunmireEnumTables[enum_table::kPulseGenerator],
    .apply = &kDunmireEnumTables[enum_table::kApply],
};
using TriggerInputOutput = applets::TriggerInputOutputBinding<kLayout, kTriggerInput, kTriggerOutput>;

// Dunmire's pulse-form generators and frame rate, area trigger mode machine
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
    .modes = &kDunmireEnumTables[enum_table::kAreaTriggerMode],
    .states = &kDunmireEnumTables[enum_table::kTriggerState],
    // Camera B's half can follow camera A's generator.
    .secondCameraFollows = true,
    .modesWithSynchronization = &kDunmireEnumTables[enum_table::kAreaTriggerModeWithSynchronization],
};

constexpr applets::SoftwareTriggerConstants kSoftwareTrigger{
    .queueModeTable = &kDunmireEnumTables[enum_table::kOnOff],
    .unqueuedPeriod = 10,
    .pulsePause = std::chrono::nanoseconds{80},
    .minimumThreshold = 2,
    .maximumThreshold = 2047,
};

using TriggerControl = applets::TriggerControlBinding<kLayout, kGenerators, kTriggerMode, kSoftwareTrigger>;

// Dunmire's debug and injection interface.
constexpr applets::DebugInterfaceConstants kDebug{
    .onOff = &kDunmireEnumTables[enum_table::kOnOff],
    .apply = &kDunmireEnumTables[enum_table::kApply],
    .writeFlags = &kDunmireEnumTables[enum_table::kDebugWriteFlag],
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
    .name = "Dunmire",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kCqParameterCount,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&dunmireTables, kHandlers>,
    .info = &info,
};

}  // namespace

}  // namespace velk::dunmire

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::dunmire::kDefinition; }
