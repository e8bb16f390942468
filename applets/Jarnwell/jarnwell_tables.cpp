// Jarnwell's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the camera pass binds them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "jarnwell_tables.h"

#include <iterator>

#include "jarnwell_cq_names.h"
#include "jarnwell_tree.h"

namespace velk::jarnwell {

namespace {

using applets::EventBindingStep;
using applets::EventRow;
using applets::EventRowRange;
using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}};

// The camera's overflow, the board's trigger inputs, the camera port's frame
// and line events and the custom signal events, in registration order.
constexpr EventRow kEventRows[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},  // 0
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin0"},  // 1
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin0"},  // 2
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin1"},  // 3
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin1"},  // 4
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin2"},  // 5
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin2"},  // 6
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin3"},  // 7
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin3"},  // 8
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin4"},  // 9
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin4"},  // 10
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin5"},  // 11
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin5"},  // 12
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin6"},  // 13
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin6"},  // 14
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin7"},  // 15
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin7"},  // 16
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0"},  // 17
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0"},  // 18
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1"},  // 19
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1"},  // 20
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2"},  // 21
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2"},  // 22
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3"},  // 23
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3"},  // 24
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart"},  // 25
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0FrameEnd"},  // 26
    {"FG_START_OF_LINE_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineStart"},  // 27
    {"FG_END_OF_LINE_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd"},  // 28
    {"FG_CUSTOM_SIGNAL_EVENT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0"},  // 29
    {"FG_CUSTOM_SIGNAL_EVENT_1", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1"},  // 30
};

// One pass over the design's own events, then the camera's run.
constexpr EventRowRange kCamera0Rows[] = {{0, 30}};
constexpr EventBindingStep kEventBinding[] = {
    applets::designEventPass(),
    applets::rowPass(kCamera0Rows),
};

constexpr applets::AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = Parameters::kSdkParameters,
    .eventRows = kEventRows,
    .eventBinding = kEventBinding,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kJarnwellEnumTables,
    .infoTree = kJarnwellInfoTree,
    .parameters = Parameters::kParameters,
    .configKeys = kJarnwellConfigKeys,
    .defaults = kJarnwellDefaults,
    .shadowStarts = kJarnwellShadowStarts,
    .sharedShadowIds = Parameters::kBoardShadowIds,
    // The simulator starts at 1024 pixels per line with no gaps at 10 frames
    // per second, from a pixel clock of 4 pixels per 8 ns tick, whose
    // highest frequency the tree offers.
    .designStart = {.camSimWidth = 1024,
                    .camSimLineGap = 0,
                    .camSimHeight = 1024,
                    .camSimFrameGap = 0,
                    .camSimPixelClockHz = 499999999.99999994,
                    .camSimRequestedRate = 10.0,
                    .bayerInit = 0,
                    .pixelFrequencyId = applets::sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                    .pixelFrequencyMax = 499.99999999999994},
};

static_assert(std::size(kEventRows) == kEventRowCount);
static_assert(std::size(kCqParameterNames) == kCqParameterCount);
static_assert(std::size(Parameters::kSdkParameters) == kSdkParameterCount);
static_assert(std::size(Parameters::kParameters) == kParameterCount);
static_assert(std::size(Parameters::kShadowFields) == kShadowFieldCount);
static_assert(std::size(kJarnwellConfigKeys) == kConfigKeyCount);
static_assert(std::size(kJarnwellShadowStarts) == kShadowStartCount);
static_assert(applets::registryTablesAreConsistent(kTables));
static_assert(applets::dispatchTablesAreConsistent(kTables));
static_assert(applets::shadowFieldsFitTables(kTables, Parameters::kShadowFields, kLayout.cameras));

constexpr std::size_t keysWhere(bool applets::ConfigKeyRow::* flag) {
    std::size_t count = 0;
    for (const applets::ConfigKeyRow& key : kJarnwellConfigKeys) count += key.*flag ? 1 : 0;
    return count;
}
static_assert(keysWhere(&applets::ConfigKeyRow::storedOnLoad) == 105 && keysWhere(&applets::ConfigKeyRow::setOnLoad) == 93);

static_assert(std::size(kJarnwellDefaults) == kDefaultCount);

}  // namespace

const applets::AppletTables& jarnwellTables() { return kTables; }

}  // namespace velk::jarnwell
