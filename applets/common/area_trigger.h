// The area trigger module of a board with two area-scan cameras, as the
// applets that carry it bind it: its inputs and input statistics, its
// outputs (the cameras' CC lines and the board's GPOs), the pulse-form
// generators and frame rate, the mode machine and the software trigger with
// its queue, one half per camera (TriggerCam0 for port A, TriggerCam1 for
// port B); and the events the design raises for it. An applet names the
// positions of the enumeration tables the module uses in its own list.
#pragma once

#include <chrono>
#include <cstdint>
#include <iterator>

#include "applet_base.h"
#include "process_layout.h"
#include "trigger_input.h"
#include "trigger_mode.h"
#include "trigger_output.h"

namespace velk::applets {

// The applet's enumeration tables the module offers.
struct AreaTriggerTables {
    const EnumTable* inputSources;
    const EnumTable* polarities;
    const EnumTable* apply;
    const EnumTable* onOff;
    const EnumTable* outputSources;
    const EnumTable* pulseGenerators;
    const EnumTable* modes;
    const EnumTable* modesWithSynchronization;  // camera B's, which can follow camera A's generator
    const EnumTable* states;
};

// What the design of a two-camera area trigger makes of each output source
// constant (enum_rows::kAreaOutputSource, in its order): select code per
// process, select index per process, invert flag. The generic pulse
// generators are those of the process's own camera: A (select 0 to 3) for
// process 0, B (4 to 7) for process 1.
inline constexpr OutputSourceCode kTwoCameraAreaOutputSourceCodes[] = {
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
static_assert(std::size(kTwoCameraAreaOutputSourceCodes) == 50);

template <const ProcessLayout& kLayout, const AreaTriggerTables& kTables>
struct AreaTriggerBinding {
    static constexpr TriggerInputConstants kInput{
        .sources = kTables.inputSources,
        .polarities = kTables.polarities,
        .apply = kTables.apply,
        // General-purpose inputs 0 to 7 are select codes 0 to 7; front inputs 16 to 19 follow as 8 to 11.
        .coding = {16, 8},
        // The design counts the debounce in 24 ns steps, 2 to 63 of them.
        .minimumDebounce = 0.048,
        .maximumDebounce = 1.512,
        .debounceStepNanoseconds = 24.0,
        .maximumDownscale = 2147483647,
        .statisticsTickNanoseconds = 8.0,
    };

    static constexpr OutputSources kSources{kTables.outputSources, kTwoCameraAreaOutputSourceCodes};

    static constexpr TriggerOutputConstants kOutput{
        .sources = &kSources,
        .pulseGenerators = kTables.pulseGenerators,
        .apply = kTables.apply,
    };

    static constexpr TriggerGeneratorConstants kGenerators{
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

    static constexpr TriggerModeConstants kMode{
        .modes = kTables.modes,
        .states = kTables.states,
        // Camera B's half can follow camera A's generator.
        .secondCameraFollows = true,
        .modesWithSynchronization = kTables.modesWithSynchronization,
    };

    static constexpr SoftwareTriggerConstants kSoftware{
        .queueModeTable = kTables.onOff,
        .unqueuedPeriod = 10,
        .pulsePause = std::chrono::nanoseconds{80},
        .minimumThreshold = 2,
        .maximumThreshold = 2047,
    };

    using InputOutput = TriggerInputOutputBinding<kLayout, kInput, kOutput>;
    using Control = TriggerControlBinding<kLayout, kGenerators, kMode, kSoftware>;

    static constexpr auto kBindings = joinBindings<InputOutput::kBindings, Control::kBindings>();
};

namespace area_trigger_events {

// Rows 0 to 31 belong to camera 0, 32 to 39 to camera 1; rows 3 to 26 (the
// trigger inputs and front inputs) are shared by both cameras.
inline constexpr EventRow kEventRows[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},  // 0
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},  // 1
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},  // 2
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},  // 3
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},  // 4
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},  // 5
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},  // 6
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},  // 7
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},  // 8
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},  // 9
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},  // 10
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},  // 11
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},  // 12
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},  // 13
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},  // 14
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},  // 15
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},  // 16
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},  // 17
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},  // 18
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0"},  // 19
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0"},  // 20
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1"},  // 21
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1"},  // 22
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2"},  // 23
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2"},  // 24
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3"},  // 25
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3"},  // 26
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},  // 27
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},  // 28
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},  // 29
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},  // 30
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},  // 31
    {"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"},  // 32
    {"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameStart"},  // 33
    {"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameEnd"},  // 34
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1Override"},  // 35
    {"FG_MISSING_CAM1_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame"},  // 36
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_ON", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOn"},  // 37
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOff"},  // 38
    {"FG_TRIGGER_OUTPUT_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent"},  // 39
};

// Each camera pass is preceded by a pass over the design's own events; the
// second camera binds its own rows around the shared trigger rows.
inline constexpr EventRowRange kCamera0Rows[] = {{0, 31}};
inline constexpr EventRowRange kCamera1Rows[] = {{32, 34}, {3, 26}, {35, 39}};
inline constexpr EventBindingStep kEventBinding[] = {
    designEventPass(),
    rowPass(kCamera0Rows),
    designEventPass(),
    rowPass(kCamera1Rows),
};

// The start codes of the outputs the cameras share: GPO 0 to 7, then the
// front GPOs 0 and 1.
inline constexpr std::int32_t kOutputSelectStart[] = {60, 61, 5, 5, 6, 7, 5, 5, 60, 64};

}  // namespace area_trigger_events

}  // namespace velk::applets
