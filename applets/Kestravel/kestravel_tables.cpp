// Kestravel's tables as the shared machinery takes them: the port's
// process, the SDK event names and the design events they stand for, the
// design's start state, and the views of the parameter rows. Kept as data;
// the counts and the fit of the tables to each other are checked at compile
// time.
#include "kestravel_tables.h"

#include <cstdint>
#include <iterator>

#include "kestravel_cq_names.h"
#include "kestravel_tree.h"

namespace velk::kestravel {

namespace {

using applets::EventBindingStep;
using applets::EventRow;
using applets::EventRowRange;
using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}};

constexpr EventRow kEventRows[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},  // 0
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},  // 1
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},  // 2
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},  // 3
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},  // 4
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},  // 5
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},  // 6
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},  // 7
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},  // 8
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},  // 9
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},  // 10
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},  // 11
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},  // 12
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},  // 13
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},  // 14
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},  // 15
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},  // 16
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},  // 17
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},  // 18
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0"},  // 19
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0"},  // 20
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1"},  // 21
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1"},  // 22
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2"},  // 23
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2"},  // 24
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3"},  // 25
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3"},  // 26
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override"},  // 27
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},  // 28
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},  // 29
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},  // 30
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},  // 31
};

// The design's own events, then the camera's rows.
constexpr EventRowRange kCameraRows[] = {{0, 31}};
constexpr EventBindingStep kEventBinding[] = {
    applets::designEventPass(),
    applets::rowPass(kCameraRows),
};

// The start codes of the outputs: GPO 0 to 7, then the front GPOs 0 and 1.
constexpr std::int32_t kOutputSelectStart[] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};

constexpr applets::AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = Parameters::kSdkParameters,
    .eventRows = kEventRows,
    .eventBinding = kEventBinding,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kKestravelEnumTables,
    .infoTree = kKestravelInfoTree,
    .parameters = Parameters::kParameters,
    .configKeys = Parameters::kConfigKeys,
    .defaults = Parameters::kDefaults,
    .shadowStarts = Parameters::kShadowStarts,
    .sharedShadowIds = Parameters::kBoardShadowIds,
    // The simulator starts at 1024 x 1024 pixels with no gaps at 10 frames
    // per second; the pixel clock and the highest pixel frequency offered
    // are the largest doubles below 500 MHz.
    .designStart = {.camSimWidth = 1024,
                    .camSimLineGap = 0,
                    .camSimHeight = 1024,
                    .camSimFrameGap = 0,
                    .camSimPixelClockHz = 499999999.99999994,
                    .camSimRequestedRate = 10.0,
                    .bayerInit = 0,
                    .pixelFrequencyId = applets::sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                    .pixelFrequencyMax = 499.99999999999994},
    .outputSelectStart = kOutputSelectStart,
};

static_assert(std::size(kEventRows) == kEventRowCount);
static_assert(std::size(kCqParameterNames) == kCqParameterCount);
static_assert(std::size(Parameters::kSdkParameters) == kSdkParameterCount);
static_assert(std::size(Parameters::kParameters) == kParameterCount);
static_assert(std::size(Parameters::kShadowFields) == kShadowFieldCount);
static_assert(std::size(Parameters::kConfigKeys) == kConfigKeyCount);
static_assert(std::size(Parameters::kDefaults) == kDefaultCount);
static_assert(applets::registryTablesAreConsistent(kTables));
static_assert(applets::dispatchTablesAreConsistent(kTables));
static_assert(applets::shadowFieldsFitTables(kTables, Parameters::kShadowFields, kLayout.cameras));

}  // namespace

const applets::AppletTables& kestravelTables() { return kTables; }

}  // namespace velk::kestravel
