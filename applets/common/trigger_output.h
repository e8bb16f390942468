// The output side of the area trigger: the source of each board output
// (general-purpose and front outputs, which both processes share) and of
// each camera-control line of a camera, picked by name from one table of
// source constants and written to the design as a select index and an
// invert flag. The output statistics, event select, missing-frame flag and
// the clears are simple parameters and the classes of trigger_input.h.
// TriggerOutputBinding binds them to the board's trigger module for each
// camera of an applet's layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "cq_access.h"
#include "info_tree.h"
#include "parameter_table.h"
#include "process_layout.h"
#include "sdk_ids.h"
#include "simple_parameters.h"
#include "trigger_input.h"

namespace velk::applets {

// What the design makes of one source constant, for each camera process. A
// board output records the select code, which names the source the same way
// on every process: generic constants (a pulse generator of "this" camera)
// become the constants of the process's own camera.
struct OutputSourceCode {
    std::int32_t value;
    std::int32_t selectCode[kMaxCameras];
    std::int32_t selectIndex[kMaxCameras];
    std::int32_t invert;
};
using OutputSourceMap = std::span<const OutputSourceCode>;

// The translations of a source constant or select code (the invert flag is
// the same for every process); a value that the map does not have keeps its
// value as code and gets select index and invert flag 0.
std::int32_t sourceToSelectCode(OutputSourceMap map, int process, std::int32_t source);
std::int32_t selectCodeToIndex(OutputSourceMap map, int process, std::int32_t code);
std::int32_t selectCodeToInvert(OutputSourceMap map, std::int32_t code);

// The sources an output accepts and how they translate.
struct OutputSources {
    const EnumTable* table;
    OutputSourceMap map;
};

// No output-code cell: a camera's own output, answered from the shadow.
inline constexpr std::size_t kNoOutputCell = std::numeric_limits<std::size_t>::max();

// The source of one output: the select index and then the invert flag are
// written. A board output (one with a cell of the applet's shared output
// codes) keeps its select code there once both writes have succeeded, and
// every process answers that code; so the code never names a selection the
// design did not take.
class OutputSelect final : public ParameterHandler {
public:
    constexpr OutputSelect(std::int32_t id, const OutputSources* sources, PerCamera select, PerCamera invert,
                           std::size_t cell = kNoOutputCell)
        : id_(id), sources_(sources), select_(select), invert_(invert), cell_(cell) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    const OutputSources* sources_;
    PerCamera select_;
    PerCamera invert_;
    std::size_t cell_;
};

// ---- binding ----

// The outputs of the board, shared by the cameras, and the camera-control
// lines of each camera.
inline constexpr std::size_t kGpoCount = 8;
inline constexpr std::size_t kFrontGpoCount = 2;
inline constexpr std::size_t kCameraControlCount = 4;
// Their SDK ids are numbered as the outputs.
static_assert(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + kGpoCount - 1 == sdk::FG_TRIGGEROUT_SELECT_GPO_7);
static_assert(sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0 + kFrontGpoCount - 1 == sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1);
static_assert(sdk::FG_TRIGGERCC_SELECT0 + kCameraControlCount - 1 == sdk::FG_TRIGGERCC_SELECT3);

// What differs between the applets' trigger outputs.
struct TriggerOutputConstants {
    const OutputSources* sources;      // of every output select
    const EnumTable* pulseGenerators;  // of the output statistics and the output event
    const EnumTable* apply;            // the one row of the clears
};

namespace trigger_detail {

// The outputs of a numbered run: output n has SDK id firstId + n and its
// select and invert parameters from patterns with "{n}"; a board output
// (one with a first cell) is shared by the cameras and keeps its code in
// cell firstCell + n.
template <std::size_t kCount>
constexpr std::array<OutputSelect, kCount> outputSelects(const ProcessLayout& layout, const OutputSources* sources,
                                                         std::int32_t firstId, std::string_view select,
                                                         std::string_view invert, std::size_t firstCell) {
    const auto output = [&](std::size_t n) {
        const std::int32_t id = firstId + static_cast<std::int32_t>(n);
        if (firstCell == kNoOutputCell) {
            return OutputSelect{id, sources, cameraSlots(layout, select, n), cameraSlots(layout, invert, n)};
        }
        return OutputSelect{id, sources, sharedSlots(layout, select, n), sharedSlots(layout, invert, n),
                            firstCell + n};
    };
    return [&]<std::size_t... n>(std::index_sequence<n...>) {
        return std::array<OutputSelect, kCount>{output(n)...};
    }(std::make_index_sequence<kCount>{});
}

}  // namespace trigger_detail

// The output selects, the output statistics and event, and the
// missing-frame flag of each camera's half of the board's trigger module.
// The board outputs keep their codes in the applet's output-code cells: GPO
// 0 to 7 in cells 0 to 7, front GPO 0 and 1 in cells 8 and 9.
template <const ProcessLayout& kLayout, const TriggerOutputConstants& kConstants>
class TriggerOutputBinding {
    static constexpr auto kGpos = trigger_detail::outputSelects<kGpoCount>(
        kLayout, kConstants.sources, sdk::FG_TRIGGEROUT_SELECT_GPO_0,
        "Device1_Process{board}_Trigger_TriggerOutput_SelectOutput_Select{n}_Select_Select_Value",
        "Device1_Process{board}_Trigger_TriggerOutput_SelectOutput_Select{n}_Polarity_Invert", 0);
    static constexpr auto kFrontGpos = trigger_detail::outputSelects<kFrontGpoCount>(
        kLayout, kConstants.sources, sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0,
        "Device1_Process{board}_Trigger_TriggerOutput_SelectFrontOutput_Select{n}_Select_Select_Value",
        "Device1_Process{board}_Trigger_TriggerOutput_SelectFrontOutput_Select{n}_Polarity_Invert", kGpoCount);
    static constexpr auto kCameraControls = trigger_detail::outputSelects<kCameraControlCount>(
        kLayout, kConstants.sources, sdk::FG_TRIGGERCC_SELECT0,
        "Device1_Process{board}_Trigger_TriggerOutput_CameraControl{cam}_Select{n}_Select_Select_Value",
        "Device1_Process{board}_Trigger_TriggerOutput_CameraControl{cam}_Select{n}_Polarity_Invert", kNoOutputCell);

    static constexpr EnumToCq kStatisticsSource{
        sdk::FG_TRIGGEROUT_STATS_SOURCE, kConstants.pulseGenerators,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_OutputStatistics_Select_Select")};
    static constexpr CqReading32 kPulseCount{
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_OutputStatistics_ReadPulses_Status")};
    static constexpr ApplyClear kPulseCountClear{
        sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, kConstants.apply,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_OutputStatistics_ClearPulses_Mode"),
        kClearCommand};
    static constexpr EnumToCq kEventSelect{
        sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, kConstants.pulseGenerators,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_OutputEvent_Select_Select")};
    static constexpr QueueStatusFlag kMissingFrameResponse{{
        sharedSlots(kLayout, kMonitoringWord),
        MonitoringFlag::MissingFrameResponse,
        sdk::FG_AREATRIGGERMODE,
        0,
    }};
    static constexpr ApplyClear kMissingFrameResponseClear{
        sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, kConstants.apply,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_Monitoring_ClearMissingFrame_Cam{cam}_Mode"),
        kClearCommand};

    static constexpr auto kGpoBindings = numberedBindings<kGpos>(sdk::FG_TRIGGEROUT_SELECT_GPO_0);
    static constexpr auto kFrontGpoBindings = numberedBindings<kFrontGpos>(sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0);
    static constexpr auto kCameraControlBindings = numberedBindings<kCameraControls>(sdk::FG_TRIGGERCC_SELECT0);
    static constexpr HandlerBinding kOthers[] = {
        {sdk::FG_TRIGGEROUT_STATS_SOURCE, &kStatisticsSource},
        {sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, &kPulseCount},
        {sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, &kPulseCountClear},
        {sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, &kEventSelect},
        {sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, &kMissingFrameResponse},
        {sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, &kMissingFrameResponseClear},
    };

public:
    static constexpr auto kBindings = joinBindings<kGpoBindings, kFrontGpoBindings, kCameraControlBindings, kOthers>();
};

// The input and output sides of the trigger module as one set.
template <const ProcessLayout& kLayout, const TriggerInputConstants& kInput, const TriggerOutputConstants& kOutput>
struct TriggerInputOutputBinding {
    static constexpr auto kBindings = joinBindings<TriggerInputBinding<kLayout, kInput>::kBindings,
                                                   TriggerOutputBinding<kLayout, kOutput>::kBindings>();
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

}  // namespace velk::applets
