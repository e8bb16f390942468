// Orvalin's handlers of the pulse-form generators and frame rate, the area
// trigger mode machine and the software trigger with its queue: one trigger
// half per camera, TriggerCam0 for port A and TriggerCam1 for port B.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "orvalin_handlers.h"
#include "orvalin_tree.h"
#include "simple_parameters.h"
#include "software_trigger.h"
#include "trigger_generators.h"
#include "trigger_mode.h"

namespace velk::orvalin {

namespace {

using applets::PulseFormHandler;
using applets::SoftwareTriggerReading;
using applets::TriggerModeHandler;

// A CQ parameter of both trigger halves: camera A's in TriggerCam0, camera B's in TriggerCam1.
consteval std::uint16_t slotOfHalf(std::string_view half, std::string_view rest) {
    for (std::size_t i = 0; i < std::size(kCqParameterNames); ++i) {
        const std::string_view name = kCqParameterNames[i];
        if (name.size() == half.size() + rest.size() && name.starts_with(half) && name.ends_with(rest)) {
            return static_cast<std::uint16_t>(i);
        }
    }
    throw "not a CQ parameter of Orvalin's trigger halves";
}

consteval applets::Twin half(std::string_view rest) {
    return applets::Twin{{slotOfHalf("Device1_Process2_Trigger_TriggerCam0_", rest),
                          slotOfHalf("Device1_Process2_Trigger_TriggerCam1_", rest)}};
}

constexpr std::int32_t kFrameRate = 90;
constexpr std::int32_t kMultiplyPulses = 300213;
constexpr std::int32_t kQueueMode = 300214;
constexpr std::int32_t kSendSoftwareTrigger = 8800;
constexpr std::int32_t kAreaTriggerMode = 300200;
constexpr std::int32_t kTriggerState = 300201;

constexpr applets::TriggerGeneratorConfig kGenerators{
    kFrameRate,
    kMultiplyPulses,
    kQueueMode,
    kSendSoftwareTrigger,
    {{
        {
            300216,
            300217,
            300218,
            300219,
            half("PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale"),
            half("PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse"),
            half("PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width"),
            half("PulseFormGenerators_PulseFormGenerator0_Width_Width"),
        },
        {
            300220,
            300221,
            300222,
            300223,
            half("PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale"),
            half("PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse"),
            half("PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width"),
            half("PulseFormGenerators_PulseFormGenerator1_Width_Width"),
        },
        {
            300224,
            300225,
            300226,
            300227,
            half("PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale"),
            half("PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse"),
            half("PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width"),
            half("PulseFormGenerators_PulseFormGenerator2_Width_Width"),
        },
        {
            300228,
            300229,
            300230,
            300231,
            half("PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale"),
            half("PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse"),
            half("PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width"),
            half("PulseFormGenerators_PulseFormGenerator3_Width_Width"),
        },
    }},
    half("Generators_Generator_MinimumPeriod_Number"),
    half("Generators_Sequence_Downscale"),
    half("Generators_Sequence_SelectedPulse"),
    half("Generators_ClearDownscale_Mode"),
    half("Generators_ClearQueuePulse_Mode"),
    half("Generators_EnableQueue_Select"),
    half("PulseFormGenerators_Enable_Select"),
    half("PulseFormGenerators_Clear_Mode"),
    twin("Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
         "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode"),
    half("Downscale_Clear_Mode"),
    half("TriggerMode_SelectExternal_Select"),
    // Only camera B's half can follow camera A's generator.
    applets::Twin{{applets::kNoSlot, slot("Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select")}},
    8.0,                 // ns per tick
    9,                   // ticks the generator adds to its period register
    0.0291038304567337,  // Hz: a period of 2^32 ticks
    12'500'000.0,        // Hz: a period of 10 ticks
    34'000'000.0,        // us of delay
    1.0,                 // us of width, at least
    68'000'000.0,
    7,
    65'535,
    2040,
};

constexpr PulseFormHandler kPulseForms[4][4] = {
    {{&kGenerators, 0, PulseFormHandler::Field::Downscale},
     {&kGenerators, 0, PulseFormHandler::Field::Phase},
     {&kGenerators, 0, PulseFormHandler::Field::Delay},
     {&kGenerators, 0, PulseFormHandler::Field::Width}},
    {{&kGenerators, 1, PulseFormHandler::Field::Downscale},
     {&kGenerators, 1, PulseFormHandler::Field::Phase},
     {&kGenerators, 1, PulseFormHandler::Field::Delay},
     {&kGenerators, 1, PulseFormHandler::Field::Width}},
    {{&kGenerators, 2, PulseFormHandler::Field::Downscale},
     {&kGenerators, 2, PulseFormHandler::Field::Phase},
     {&kGenerators, 2, PulseFormHandler::Field::Delay},
     {&kGenerators, 2, PulseFormHandler::Field::Width}},
    {{&kGenerators, 3, PulseFormHandler::Field::Downscale},
     {&kGenerators, 3, PulseFormHandler::Field::Phase},
     {&kGenerators, 3, PulseFormHandler::Field::Delay},
     {&kGenerators, 3, PulseFormHandler::Field::Width}},
};

// The trigger parameters whose access the mode machine sets, in the order it sets them.
constexpr std::int32_t kTriggerParameters[] = {
    300200, 300201, 90,     300203, 300240, 300241, 300242, 300204, 8110,   8116,   8800,
    300205, 300206, 300213, 300214, 300216, 300217, 300218, 300219, 300220, 300221, 300222,
    300223, 300224, 300225, 300226, 300227, 300228, 300229, 300230, 300231, 300249,
};
static_assert(std::size(kTriggerParameters) == 32);

constexpr applets::TriggerModeConfig kTriggerMode{
    &kGenerators,
    kAreaTriggerMode,
    kTriggerState,
    {&kOrvalinEnumTables[enum_table::kAreaTriggerMode],
     &kOrvalinEnumTables[enum_table::kAreaTriggerModeWithSynchronization]},
    &kOrvalinEnumTables[enum_table::kTriggerState],
    {false, true},
    kTriggerParameters,
    kSendSoftwareTrigger,
};

constexpr applets::SoftwareTriggerConfig kSoftwareTrigger{
    &kGenerators,
    kSendSoftwareTrigger,
    kQueueMode,
    kAreaTriggerMode,
    kTriggerState,
    kMultiplyPulses,
    &kOrvalinEnumTables[enum_table::kOnOff],
    half("TriggerMode_SoftwareTrigger_Mode"),
    half("Generators_Generator_MaximumReached_Status"),
    half("Generators_QueueValue_Status"),
    shared("Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status"),
    half("Generators_Queue_QueueFullValue_Number"),
    half("Generators_Queue_QueueEnabled_Select"),
    {1, 4},  // queue full: bit 1 for camera A, bit 4 for camera B
    10,
    std::chrono::nanoseconds{80},
};

constexpr applets::FrameRateHandler kFrameRateHandler{&kGenerators};
constexpr applets::MultiplyPulsesHandler kMultiplyPulsesHandler{&kGenerators};
constexpr TriggerModeHandler kModeHandler{&kTriggerMode, TriggerModeHandler::Field::Mode};
constexpr TriggerModeHandler kStateHandler{&kTriggerMode, TriggerModeHandler::Field::State};
constexpr applets::SendSoftwareTriggerHandler kSendHandler{&kSoftwareTrigger};
constexpr applets::TriggerQueueModeHandler kQueueModeHandler{&kSoftwareTrigger};
constexpr SoftwareTriggerReading kBusy{&kSoftwareTrigger, SoftwareTriggerReading::What::Busy};
constexpr SoftwareTriggerReading kQueueFillLevel{&kSoftwareTrigger, SoftwareTriggerReading::What::QueueFillLevel};
constexpr SoftwareTriggerReading kSoftwareFillLevel{&kSoftwareTrigger, SoftwareTriggerReading::What::SoftwareFillLevel};
// The queue's event thresholds: the design raises its fill-level events there.
constexpr applets::RangeToCq kOnThreshold{300240, 2, 2047, half("Hysteresis_OnLevel_Number")};
constexpr applets::RangeToCq kOffThreshold{300241, 2, 2047, half("Hysteresis_OffLevel_Number")};

constexpr applets::HandlerBinding kTriggerGeneratorHandlers[] = {
    {kFrameRate, &kFrameRateHandler},
    {kMultiplyPulses, &kMultiplyPulsesHandler},
    {300216, &kPulseForms[0][0]},
    {300217, &kPulseForms[0][1]},
    {300218, &kPulseForms[0][2]},
    {300219, &kPulseForms[0][3]},
    {300220, &kPulseForms[1][0]},
    {300221, &kPulseForms[1][1]},
    {300222, &kPulseForms[1][2]},
    {300223, &kPulseForms[1][3]},
    {300224, &kPulseForms[2][0]},
    {300225, &kPulseForms[2][1]},
    {300226, &kPulseForms[2][2]},
    {300227, &kPulseForms[2][3]},
    {300228, &kPulseForms[3][0]},
    {300229, &kPulseForms[3][1]},
    {300230, &kPulseForms[3][2]},
    {300231, &kPulseForms[3][3]},
    {kAreaTriggerMode, &kModeHandler},
    {kTriggerState, &kStateHandler},
    {kSendSoftwareTrigger, &kSendHandler},
    {110075, &kBusy},
    {8802, &kSoftwareFillLevel},
    {kQueueMode, &kQueueModeHandler},
    {300215, &kQueueFillLevel},
    {300240, &kOnThreshold},
    {300241, &kOffThreshold},
};

}  // namespace

applets::HandlerSet triggerGeneratorHandlers() { return kTriggerGeneratorHandlers; }

void idleTriggerGenerators(applets::AppletBase& applet, int process) {
    // Held clear while the generators stop, so that no half-formed pulse
    // leaves the half; a thrown code ends the start-up's set-up.
    applets::clearPulseFormGenerators(applet, process, kGenerators, false);
    applets::enableTriggerGenerators(applet, process, kGenerators, false);
    applets::clearPulseFormGenerators(applet, process, kGenerators, true);
}

}  // namespace velk::orvalin
