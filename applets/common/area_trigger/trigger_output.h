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
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "area_trigger/trigger_input.h"
#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"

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

}  // namespace velk::applets
