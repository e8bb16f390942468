// Orvalin's handlers of the trigger input, input statistics and trigger outputs.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "orvalin_handlers.h"
#include "orvalin_tree.h"
#include "simple_parameters.h"
#include "trigger_input.h"
#include "trigger_output.h"

namespace velk::orvalin {

namespace {

using applets::ApplyClear;
using applets::CqReading32;
using applets::EnumToCq;
using applets::InputDownscale;
using applets::InputDownscaleConfig;
using applets::InputDownscalePhase;
using applets::InputSourceSelect;
using applets::OutputSelect;
using applets::PeriodFrequency;
using applets::QueueStatusFlag;
using applets::ToggleClear;
using applets::TriggerDebounce;
using applets::Twin;

// The slot of "Device1_Process2_Trigger_<part><digit><rest>".
consteval std::uint16_t triggerSlot(std::string_view part, std::string_view digit, std::string_view rest) {
    constexpr std::string_view kModule = "Device1_Process2_Trigger_";
    for (std::size_t i = 0; i < std::size(kCqParameterNames); ++i) {
        std::string_view name = kCqParameterNames[i];
        if (name.size() != kModule.size() + part.size() + digit.size() + rest.size()) continue;
        if (!name.starts_with(kModule)) continue;
        name.remove_prefix(kModule.size());
        if (!name.starts_with(part)) continue;
        name.remove_prefix(part.size());
        if (name.starts_with(digit) && name.ends_with(rest)) return static_cast<std::uint16_t>(i);
    }
    throw "not a CQ parameter of Orvalin's trigger module";
}

// A parameter of the trigger module that both processes share.
consteval Twin board(std::string_view name) {
    const std::uint16_t slot = triggerSlot(name, "", "");
    return Twin{{slot, slot}};
}

// A parameter of each camera: "<part>0<rest>" for process 0 (camera A),
// "<part>1<rest>" for process 1 (camera B).
consteval Twin cameras(std::string_view part, std::string_view rest) {
    return Twin{{triggerSlot(part, "0", rest), triggerSlot(part, "1", rest)}};
}

// A parameter of a camera's half of the trigger module.
consteval Twin half(std::string_view rest) { return cameras("TriggerCam", rest); }

constexpr std::int32_t kAreaTriggerMode = 300200;
constexpr std::int32_t kTriggerInDownscale = 300205;
constexpr std::int32_t kTriggerInDownscalePhase = 300206;

constexpr const applets::EnumTable* kInputSources = &kOrvalinEnumTables[enum_table::kTriggerInputSource];
constexpr const applets::EnumTable* kPolarities = &kOrvalinEnumTables[enum_table::kPolarity];
constexpr const applets::EnumTable* kApply = &kOrvalinEnumTables[enum_table::kApply];
constexpr const applets::EnumTable* kPulseGenerators = &kOrvalinEnumTables[enum_table::kPulseGenerator];

// Clear parameters of the design act on this value.
constexpr std::uint32_t kClearCommand = 2;

// ---- input ----

// General-purpose inputs 0 to 7 are select codes 0 to 7; front inputs 16 to 19 follow as 8 to 11.
constexpr applets::InputSourceCoding kInputCoding{16, 8};

// The design counts the debounce in 24 ns steps, 2 to 63 of them.
constexpr TriggerDebounce kDebounce(300204, board("TriggerInput_Debounce8_Prescale_Period"), 0.048, 1.512, 24.0);
constexpr InputSourceSelect kSource(8110, kInputSources, kInputCoding, half("_InputSelect_Select_Value"));
constexpr EnumToCq kPolarity(8116, kPolarities, half("_InputSelect_Polarity_Invert"));

constexpr InputDownscaleConfig kDownscaleConfig{
    kTriggerInDownscale,
    kTriggerInDownscalePhase,
    half("_Downscale_Downscale_Downscale"),
    half("_Downscale_Downscale_SelectedPulse"),
    2147483647,
};
constexpr InputDownscale kDownscale(&kDownscaleConfig);
constexpr InputDownscalePhase kDownscalePhase(&kDownscaleConfig);

constexpr InputSourceSelect kStatisticsSource(200398, kInputSources, kInputCoding,
                                              half("_StatisticsSelect_Select_Value"));
constexpr EnumToCq kStatisticsPolarity(200399, kPolarities, half("_StatisticsSelect_Polarity_Invert"));
constexpr CqReading32 kInputPulseCount(half("_InputStatistics_ReadPulses_Status"));
constexpr ApplyClear kInputPulseCountClear(300208, kApply, half("_InputStatistics_ClearPulses_Mode"), kClearCommand);
// Periods in 8 ns ticks: the longest period is the lowest frequency.
constexpr PeriodFrequency kFrequency(half("_InputStatistics_ReadPeriod_Status"), 8.0);
constexpr PeriodFrequency kMinimumFrequency(half("_InputStatistics_ReadMax_Status"), 8.0);
constexpr PeriodFrequency kMaximumFrequency(half("_InputStatistics_ReadMin_Status"), 8.0);
constexpr ToggleClear kMinMaxFrequencyClear(300212, kApply, half("_InputStatistics_ClearMinMax_Value"));

constexpr CqReading32 kGpi(board("TriggerInput_InputStatus_Status"));
constexpr CqReading32 kFrontGpi(board("TriggerInput_InputStatusFrontGPI_Status"));

// Bits 0 to 2 of the queue-status word belong to camera A, bits 3 to 5 to
// camera B. A camera whose pulses come from its own generator (mode 1) or
// from camera A (mode 3, camera B only) cannot exceed its period limits.
constexpr Twin kQueueStatus = board("Monitoring_ReadQueueStatus_Status");
constexpr QueueStatusFlag kExceededPeriodLimits({kQueueStatus, {0, 3}, kAreaTriggerMode, {1u << 1, 1u << 1 | 1u << 3}});
constexpr ApplyClear kExceededPeriodLimitsClear(300203, kApply, cameras("Monitoring_ClearOverrideCam", "_Mode"),
                                                kClearCommand);

// ---- output ----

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

constexpr applets::OutputSources kOutputSources{&kOrvalinEnumTables[enum_table::kOutputSource], kOutputSourceCodes};

// The board outputs keep their codes in cells 0 to 7 (GPO 0 to 7) and 8, 9 (front GPO 0, 1).
constexpr OutputSelect kGpo0(200384, &kOutputSources, board("TriggerOutput_SelectOutput_Select0_Select_Select_Value"),
                             board("TriggerOutput_SelectOutput_Select0_Polarity_Invert"), 0);
constexpr OutputSelect kGpo1(200385, &kOutputSources, board("TriggerOutput_SelectOutput_Select1_Select_Select_Value"),
                             board("TriggerOutput_SelectOutput_Select1_Polarity_Invert"), 1);
constexpr OutputSelect kGpo2(200386, &kOutputSources, board("TriggerOutput_SelectOutput_Select2_Select_Select_Value"),
                             board("TriggerOutput_SelectOutput_Select2_Polarity_Invert"), 2);
constexpr OutputSelect kGpo3(200387, &kOutputSources, board("TriggerOutput_SelectOutput_Select3_Select_Select_Value"),
                             board("TriggerOutput_SelectOutput_Select3_Polarity_Invert"), 3);
constexpr OutputSelect kGpo4(200388, &kOutputSources, board("TriggerOutput_SelectOutput_Select4_Select_Select_Value"),
                             board("TriggerOutput_SelectOutput_Select4_Polarity_Invert"), 4);
constexpr OutputSelect kGpo5(200389, &kOutputSources, board("TriggerOutput_SelectOutput_Select5_Select_Select_Value"),
                             board("TriggerOutput_SelectOutput_Select5_Polarity_Invert"), 5);
constexpr OutputSelect kGpo6(200390, &kOutputSources, board("TriggerOutput_SelectOutput_Select6_Select_Select_Value"),
                             board("TriggerOutput_SelectOutput_Select6_Polarity_Invert"), 6);
constexpr OutputSelect kGpo7(200391, &kOutputSources, board("TriggerOutput_SelectOutput_Select7_Select_Select_Value"),
                             board("TriggerOutput_SelectOutput_Select7_Polarity_Invert"), 7);
constexpr OutputSelect kFrontGpo0(200392, &kOutputSources,
                                  board("TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value"),
                                  board("TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert"), 8);
constexpr OutputSelect kFrontGpo1(200393, &kOutputSources,
                                  board("TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value"),
                                  board("TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert"), 9);

// A camera's own control lines: CameraControl0 for camera A, CameraControl1 for camera B.
constexpr OutputSelect kCameraControl0(300250, &kOutputSources,
                                       cameras("TriggerOutput_CameraControl", "_Select0_Select_Select_Value"),
                                       cameras("TriggerOutput_CameraControl", "_Select0_Polarity_Invert"));
constexpr OutputSelect kCameraControl1(300251, &kOutputSources,
                                       cameras("TriggerOutput_CameraControl", "_Select1_Select_Select_Value"),
                                       cameras("TriggerOutput_CameraControl", "_Select1_Polarity_Invert"));
constexpr OutputSelect kCameraControl2(300252, &kOutputSources,
                                       cameras("TriggerOutput_CameraControl", "_Select2_Select_Select_Value"),
                                       cameras("TriggerOutput_CameraControl", "_Select2_Polarity_Invert"));
constexpr OutputSelect kCameraControl3(300253, &kOutputSources,
                                       cameras("TriggerOutput_CameraControl", "_Select3_Select_Select_Value"),
                                       cameras("TriggerOutput_CameraControl", "_Select3_Polarity_Invert"));

constexpr EnumToCq kOutputStatisticsSource(300236, kPulseGenerators, half("_OutputStatistics_Select_Select"));
constexpr CqReading32 kOutputPulseCount(half("_OutputStatistics_ReadPulses_Status"));
constexpr ApplyClear kOutputPulseCountClear(300238, kApply, half("_OutputStatistics_ClearPulses_Mode"), kClearCommand);
constexpr EnumToCq kOutputEventSelect(300242, kPulseGenerators, half("_OutputEvent_Select_Select"));
constexpr QueueStatusFlag kMissingFrameResponse({kQueueStatus, {2, 5}, kAreaTriggerMode, {0, 0}});
constexpr ApplyClear kMissingFrameResponseClear(300249, kApply, cameras("Monitoring_ClearMissingFrame_Cam", "_Mode"),
                                                kClearCommand);

constexpr applets::HandlerBinding kBindings[] = {
    {300204, &kDebounce},                          // FG_TRIGGERIN_DEBOUNCE
    {8110, &kSource},                              // FG_TRIGGERIN_SRC
    {8116, &kPolarity},                            // FG_TRIGGERIN_POLARITY
    {kTriggerInDownscale, &kDownscale},            // FG_TRIGGERIN_DOWNSCALE
    {kTriggerInDownscalePhase, &kDownscalePhase},  // FG_TRIGGERIN_DOWNSCALE_PHASE
    {200398, &kStatisticsSource},                  // FG_TRIGGERIN_STATS_SOURCE
    {200399, &kStatisticsPolarity},                // FG_TRIGGERIN_STATS_POLARITY
    {300207, &kInputPulseCount},                   // FG_TRIGGERIN_STATS_PULSECOUNT
    {300208, &kInputPulseCountClear},              // FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR
    {300209, &kFrequency},                         // FG_TRIGGERIN_STATS_FREQUENCY
    {300210, &kMinimumFrequency},                  // FG_TRIGGERIN_STATS_MINFREQUENCY
    {300211, &kMaximumFrequency},                  // FG_TRIGGERIN_STATS_MAXFREQUENCY
    {300212, &kMinMaxFrequencyClear},              // FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR
    {140100, &kGpi},                               // FG_GPI
    {200382, &kFrontGpi},                          // FG_FRONT_GPI
    {300202, &kExceededPeriodLimits},              // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS
    {300203, &kExceededPeriodLimitsClear},         // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR
    {200384, &kGpo0},                              // FG_TRIGGEROUT_SELECT_GPO_0
    {200385, &kGpo1},                              // FG_TRIGGEROUT_SELECT_GPO_1
    {200386, &kGpo2},                              // FG_TRIGGEROUT_SELECT_GPO_2
    {200387, &kGpo3},                              // FG_TRIGGEROUT_SELECT_GPO_3
    {200388, &kGpo4},                              // FG_TRIGGEROUT_SELECT_GPO_4
    {200389, &kGpo5},                              // FG_TRIGGEROUT_SELECT_GPO_5
    {200390, &kGpo6},                              // FG_TRIGGEROUT_SELECT_GPO_6
    {200391, &kGpo7},                              // FG_TRIGGEROUT_SELECT_GPO_7
    {200392, &kFrontGpo0},                         // FG_TRIGGEROUT_SELECT_FRONT_GPO_0
    {200393, &kFrontGpo1},                         // FG_TRIGGEROUT_SELECT_FRONT_GPO_1
    {300250, &kCameraControl0},                    // FG_TRIGGERCC_SELECT0
    {300251, &kCameraControl1},                    // FG_TRIGGERCC_SELECT1
    {300252, &kCameraControl2},                    // FG_TRIGGERCC_SELECT2
    {300253, &kCameraControl3},                    // FG_TRIGGERCC_SELECT3
    {300236, &kOutputStatisticsSource},            // FG_TRIGGEROUT_STATS_SOURCE
    {300237, &kOutputPulseCount},                  // FG_TRIGGEROUT_STATS_PULSECOUNT
    {300238, &kOutputPulseCountClear},             // FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR
    {300242, &kOutputEventSelect},                 // FG_TRIGGER_OUTPUT_EVENT_SELECT
    {300248, &kMissingFrameResponse},              // FG_MISSING_CAMERA_FRAME_RESPONSE
    {300249, &kMissingFrameResponseClear},         // FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR
};

}  // namespace

applets::HandlerSet triggerInputOutputHandlers() { return kBindings; }

}  // namespace velk::orvalin
