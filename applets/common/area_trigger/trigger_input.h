// The input side of the area trigger: which digital input triggers a
// camera half and how it is shaped (source, polarity, downscale and phase),
// the debounce time that all inputs share, the input statistics of a half,
// the raw input states, and the status flags of the shared queue-status
// word with their clears. TriggerInputBinding binds them, for each camera
// of an applet's layout, to the trigger module of the board process; plain
// values (polarities, the pulse count, the input states) use the simple
// parameters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"

namespace velk::applets {

// The design's clear parameters act on this value.
inline constexpr std::uint32_t kClearCommand = 2;

// FG_AREATRIGGERMODE and FG_TRIGGERSTATE values.
inline constexpr std::int32_t kModeGenerator = 1;
inline constexpr std::int32_t kModeExternal = 2;
inline constexpr std::int32_t kModeSynchronized = 3;
inline constexpr std::int32_t kModeSoftware = 4;
inline constexpr std::int32_t kStateActive = 0;
inline constexpr std::int32_t kStateAsyncStop = 1;
inline constexpr std::int32_t kStateSyncStop = 2;

// The board's monitoring word keeps three flags of each camera's trigger
// half, camera c's at bits 3c to 3c + 2 in this order.
enum class MonitoringFlag : std::uint8_t { ExceededPeriodLimits, QueueFull, MissingFrameResponse };
inline constexpr unsigned kMonitoringFlagsPerCamera = 3;

constexpr unsigned monitoringBit(int process, MonitoringFlag flag) {
    return static_cast<unsigned>(process) * kMonitoringFlagsPerCamera + static_cast<unsigned>(flag);
}

inline constexpr std::string_view kMonitoringWord = "Device1_Process{board}_Trigger_Monitoring_ReadQueueStatus_Status";

// How an input source constant becomes the design's select code: the
// general-purpose inputs keep their value, the front inputs (constants from
// `frontFirstValue` on) are counted on from `frontFirstCode`.
struct InputSourceCoding {
    std::int32_t frontFirstValue;
    std::int32_t frontFirstCode;
};

std::int32_t inputSelectCode(const InputSourceCoding& coding, std::int32_t source);

// The debounce time of all trigger inputs in microseconds, kept by the
// design as a count of `stepNanoseconds` steps. The design holds one count
// for both halves, so the getter answers what the design holds, whichever
// process set it last; the shadow keeps what this process asked for.
class TriggerDebounce final : public ParameterHandler {
public:
    constexpr TriggerDebounce(std::int32_t id, PerCamera period, double minimum, double maximum, double stepNanoseconds)
        : id_(id), period_(period), minimum_(minimum), maximum_(maximum), stepNanoseconds_(stepNanoseconds) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    PerCamera period_;
    double minimum_;
    double maximum_;
    double stepNanoseconds_;
};

// A trigger input source of the table, written as its select code; the
// getter answers the source constant.
class InputSourceSelect final : public ParameterHandler {
public:
    constexpr InputSourceSelect(std::int32_t id, const EnumTable* sources, InputSourceCoding coding, PerCamera select)
        : id_(id), sources_(sources), coding_(coding), select_(select) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    const EnumTable* sources_;
    InputSourceCoding coding_;
    PerCamera select_;
};

// The input downscaler of a camera half: every downscale-th input pulse
// passes, the one at the phase (counted from 0) of each series. Phase <
// downscale always holds for what is written, so each setter checks its
// value against the other's stored value and moves the other's bound in the
// parameter-info tree.
struct InputDownscaleConfig {
    std::int32_t downscaleId;
    std::int32_t phaseId;
    PerCamera downscale;      // the factor itself
    PerCamera selectedPulse;  // the phase, counted from 1 by the design
    std::uint32_t maximumDownscale;
};

class InputDownscale final : public ParameterHandler {
public:
    explicit constexpr InputDownscale(const InputDownscaleConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const InputDownscaleConfig* config_;
};

class InputDownscalePhase final : public ParameterHandler {
public:
    explicit constexpr InputDownscalePhase(const InputDownscaleConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const InputDownscaleConfig* config_;
};

// A frequency in Hz measured by the input statistics, which report it as a
// period in ticks of `tickNanoseconds`. A period of 0 (nothing measured yet)
// reads as positive infinity.
class PeriodFrequency final : public ParameterHandler {
public:
    constexpr PeriodFrequency(PerCamera period, double tickNanoseconds)
        : period_(period), tickNanoseconds_(tickNanoseconds) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    PerCamera period_;
    double tickNanoseconds_;
};

// An action whose design parameter clears on each change of its value: the
// value is read and its opposite (1 after 0, else 0) written.
class ToggleClear final : public ParameterHandler {
public:
    constexpr ToggleClear(std::int32_t id, const EnumTable* table, PerCamera target)
        : id_(id), table_(table), target_(target) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    const EnumTable* table_;
    PerCamera target_;
};

// A flag of the monitoring word, the camera's own bit, answered as 0 or 1.
// In the trigger modes of `silentModes` (bit n for mode n of the process's
// stored trigger mode `modeId`) the flag has no meaning: it reads 0 and the
// design is not asked.
struct StatusFlag {
    PerCamera status;
    MonitoringFlag flag;
    std::int32_t modeId;
    std::uint32_t silentModes;
};

class QueueStatusFlag final : public ParameterHandler {
public:
    explicit constexpr QueueStatusFlag(StatusFlag flag) : flag_(flag) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    StatusFlag flag_;
};

// ---- binding ----

// What differs between the applets' trigger inputs.
struct TriggerInputConstants {
    const EnumTable* sources;  // of the trigger input and of its statistics
    const EnumTable* polarities;
    const EnumTable* apply;  // the one row of the clears
    InputSourceCoding coding;
    double minimumDebounce;  // microseconds
    double maximumDebounce;
    double debounceStepNanoseconds;
    std::uint32_t maximumDownscale;
    double statisticsTickNanoseconds;  // the input statistics count periods in these
};

// The trigger input of each camera's half of the board's trigger module,
// its statistics, the raw input states and the exceeded-period-limits flag.
template <const ProcessLayout& kLayout, const TriggerInputConstants& kConstants>
class TriggerInputBinding {
    static constexpr TriggerDebounce kDebounce{
        sdk::FG_TRIGGERIN_DEBOUNCE,
        sharedSlots(kLayout, "Device1_Process{board}_Trigger_TriggerInput_Debounce8_Prescale_Period"),
        kConstants.minimumDebounce, kConstants.maximumDebounce, kConstants.debounceStepNanoseconds};
    static constexpr InputSourceSelect kSource{
        sdk::FG_TRIGGERIN_SRC, kConstants.sources, kConstants.coding,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_InputSelect_Select_Value")};
    static constexpr EnumToCq kPolarity{
        sdk::FG_TRIGGERIN_POLARITY, kConstants.polarities,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_InputSelect_Polarity_Invert")};
    static constexpr InputDownscaleConfig kDownscaleConfig{
        sdk::FG_TRIGGERIN_DOWNSCALE,
        sdk::FG_TRIGGERIN_DOWNSCALE_PHASE,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Downscale_Downscale_Downscale"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Downscale_Downscale_SelectedPulse"),
        kConstants.maximumDownscale,
    };
    static constexpr InputDownscale kDownscale{&kDownscaleConfig};
    static constexpr InputDownscalePhase kDownscalePhase{&kDownscaleConfig};

    static constexpr InputSourceSelect kStatisticsSource{
        sdk::FG_TRIGGERIN_STATS_SOURCE, kConstants.sources, kConstants.coding,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_StatisticsSelect_Select_Value")};
    static constexpr EnumToCq kStatisticsPolarity{
        sdk::FG_TRIGGERIN_STATS_POLARITY, kConstants.polarities,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_StatisticsSelect_Polarity_Invert")};
    static constexpr CqReading32 kPulseCount{
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_InputStatistics_ReadPulses_Status")};
    static constexpr ApplyClear kPulseCountClear{
        sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, kConstants.apply,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_InputStatistics_ClearPulses_Mode"),
        kClearCommand};
    // The longest period is the lowest frequency.
    static constexpr PeriodFrequency kFrequency{
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_InputStatistics_ReadPeriod_Status"),
        kConstants.statisticsTickNanoseconds};
    static constexpr PeriodFrequency kMinimumFrequency{
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_InputStatistics_ReadMax_Status"),
        kConstants.statisticsTickNanoseconds};
    static constexpr PeriodFrequency kMaximumFrequency{
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_InputStatistics_ReadMin_Status"),
        kConstants.statisticsTickNanoseconds};
    static constexpr ToggleClear kMinMaxFrequencyClear{
        sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, kConstants.apply,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_InputStatistics_ClearMinMax_Value")};

    static constexpr CqReading32 kGpi{
        sharedSlots(kLayout, "Device1_Process{board}_Trigger_TriggerInput_InputStatus_Status")};
    static constexpr CqReading32 kFrontGpi{
        sharedSlots(kLayout, "Device1_Process{board}_Trigger_TriggerInput_InputStatusFrontGPI_Status")};

    // A half whose pulses come from its own generator, or from the first
    // camera's in the synchronized mode, cannot exceed its period limits.
    static constexpr QueueStatusFlag kExceededPeriodLimits{{
        sharedSlots(kLayout, kMonitoringWord),
        MonitoringFlag::ExceededPeriodLimits,
        sdk::FG_AREATRIGGERMODE,
        1u << kModeGenerator | 1u << kModeSynchronized,
    }};
    static constexpr ApplyClear kExceededPeriodLimitsClear{
        sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, kConstants.apply,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_Monitoring_ClearOverrideCam{cam}_Mode"), kClearCommand};

public:
    static constexpr HandlerBinding kBindings[] = {
        {sdk::FG_TRIGGERIN_DEBOUNCE, &kDebounce},
        {sdk::FG_TRIGGERIN_SRC, &kSource},
        {sdk::FG_TRIGGERIN_POLARITY, &kPolarity},
        {sdk::FG_TRIGGERIN_DOWNSCALE, &kDownscale},
        {sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, &kDownscalePhase},
        {sdk::FG_TRIGGERIN_STATS_SOURCE, &kStatisticsSource},
        {sdk::FG_TRIGGERIN_STATS_POLARITY, &kStatisticsPolarity},
        {sdk::FG_TRIGGERIN_STATS_PULSECOUNT, &kPulseCount},
        {sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, &kPulseCountClear},
        {sdk::FG_TRIGGERIN_STATS_FREQUENCY, &kFrequency},
        {sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, &kMinimumFrequency},
        {sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, &kMaximumFrequency},
        {sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, &kMinMaxFrequencyClear},
        {sdk::FG_GPI, &kGpi},
        {sdk::FG_FRONT_GPI, &kFrontGpi},
        {sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, &kExceededPeriodLimits},
        {sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, &kExceededPeriodLimitsClear},
    };
};

}  // namespace velk::applets
