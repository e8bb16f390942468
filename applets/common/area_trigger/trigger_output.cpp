#include "trigger_output.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk::applets {

namespace {

const OutputSourceCode* find(OutputSourceMap map, std::int32_t value) {
    for (const OutputSourceCode& row : map) {
        if (row.value == value) return &row;
    }
    return nullptr;
}

std::int32_t& outputCell(AppletBase& applet, std::size_t cell) {
    std::vector<std::int32_t>& codes = applet.outputSelectCodes();
    if (cell >= codes.size()) throw std::logic_error("no output-code cell " + std::to_string(cell));
    return codes[cell];
}

}  // namespace

std::int32_t sourceToSelectCode(OutputSourceMap map, int process, std::int32_t source) {
    const OutputSourceCode* row = find(map, source);
    return row == nullptr ? source : row->selectCode[process];
}

std::int32_t selectCodeToIndex(OutputSourceMap map, int process, std::int32_t code) {
    const OutputSourceCode* row = find(map, code);
    return row == nullptr ? 0 : row->selectIndex[process];
}

std::int32_t selectCodeToInvert(OutputSourceMap map, std::int32_t code) {
    const OutputSourceCode* row = find(map, code);
    return row == nullptr ? 0 : row->invert;
}

void OutputSelect::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*sources_->table, value.int32)) return refuseValue(throwFlag);
    const OutputSourceMap map = sources_->map;
    const bool board = cell_ != kNoOutputCell;
    guardedSet(shadowInt32(applet, process, id_), value.int32, throwFlag, [&] {
        const std::int32_t code = board ? sourceToSelectCode(map, process, value.int32) : value.int32;
        writeCq32(applet, select_.of(process), process,
                  static_cast<std::uint32_t>(selectCodeToIndex(map, process, code)));
        writeCq32(applet, invert_.of(process), process,
                  static_cast<std::uint32_t>(selectCodeToInvert(map, code)));
        if (board) outputCell(applet, cell_) = code;
    });
}

void OutputSelect::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const std::int32_t answer = cell_ != kNoOutputCell ? outputCell(applet, cell_) : shadowInt32(applet, process, id_);
    std::memcpy(value, &answer, sizeof answer);
}

// A design of one camera binds the same input and outputs: its trigger
// module sits in process 1 and has one half.
namespace {
namespace one_camera {

constexpr const char* kCqNames[] = {
    "Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status",
    "Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period",
    "Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Value",
    "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale",
    "Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse",
    "Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Select_Value",
    "Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value",
    "Device1_Process1_Trigger_TriggerInput_InputStatus_Status",
    "Device1_Process1_Trigger_TriggerInput_InputStatusFrontGPI_Status",
    "Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select",
    "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status",
    "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode",
    "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select",
    "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode",
};
constexpr ProcessLayout kLayout{kCqNames, 1};
// The limits play no part in the binding.
constexpr TriggerInputConstants kInput{nullptr, nullptr, nullptr, {16, 8}, 0.1, 1.0, 24.0, 100, 8.0};
constexpr TriggerOutputConstants kOutput{nullptr, nullptr, nullptr};
using Binding = TriggerInputOutputBinding<kLayout, kInput, kOutput>;

static_assert(std::size(Binding::kBindings) == 37);

}  // namespace one_camera
}  // namespace

}  // namespace velk::applets
