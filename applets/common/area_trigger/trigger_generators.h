// The generators of an area trigger half: the frame rate that sets the
// generator's period, the pulse sequencer that multiplies every trigger, and
// the pulse-form generators that keep one of every few pulses and give it a
// delay and a width. Times are microseconds at the SDK and ticks of the
// trigger module's clock in the design. The generator controls that start,
// stop and clear a half serve the trigger-mode machine and start-up.
// TriggerGeneratorBinding binds them to each camera's half of the board's
// trigger module.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "area_trigger/trigger_input.h"
#include "engine/cq_access.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"

namespace velk::applets {

// The library's code for a downscale with which a pulse form no longer fits
// into the frame period (a frame rate, delay or width gets ErrTimingConflict).
inline constexpr std::int32_t ErrDownscaleTimingConflict = -2078;

inline constexpr std::size_t kPulseFormGeneratorCount = 4;

// One pulse-form generator: its SDK ids and its CQ parameters.
struct PulseFormGeneratorBinding {
    std::int32_t downscaleId;
    std::int32_t phaseId;
    std::int32_t delayId;
    std::int32_t widthId;
    PerCamera downscale;      // keep one of every N pulses
    PerCamera selectedPulse;  // which of them, counted from 1
    PerCamera delay;          // ticks
    PerCamera width;          // ticks
};

// What differs between the applets' trigger generators: the limits of their
// trigger module.
struct TriggerGeneratorConstants {
    double tickNanoseconds;
    std::uint64_t periodOverhead;  // ticks the generator adds to the period register
    double minimumFrameRate;       // Hz; its period is the largest the register holds
    double maximumFrameRate;
    double maximumDelay;  // microseconds
    double minimumWidth;
    double maximumWidth;
    std::uint32_t maximumDownscale;
    std::uint32_t maximumMultiplyPulses;
    std::uint32_t queueCapacity;  // pulses one software request may ask for with the queue on
};

// An applet's trigger generators: its limits, the SDK ids and the CQ
// parameters of each camera's half.
struct TriggerGeneratorConfig : TriggerGeneratorConstants {
    std::int32_t frameRateId;
    std::int32_t multiplyPulsesId;
    std::int32_t queueModeId;
    std::int32_t sendSoftwareTriggerId;
    std::array<PulseFormGeneratorBinding, kPulseFormGeneratorCount> generators;

    PerCamera minimumPeriod;            // period in ticks less the generator's own overhead
    PerCamera sequenceDownscale;        // pulses per trigger
    PerCamera sequenceSelectedPulse;    // the same count
    PerCamera clearGeneratorDownscale;  // 2 clears the sequencer
    PerCamera clearQueuePulse;          // 1 holds the queue pulse clear, 0 releases it
    PerCamera enableQueue;              // trigger queue on (1) or off (0)
    PerCamera enableGenerators;         // pulse-form generators running (1) or not (0)
    PerCamera clearGenerators;          // 1 holds the pulse-form generators clear, 0 releases them, 2 clears once
    PerCamera resetMissingFrame;        // 2 resets the missing-frame monitor of the camera
    PerCamera clearInputDownscale;      // 2 clears the input downscaler
    PerCamera selectExternal;           // pulses from the external input (1) or the generator (0)
};

// ---- time conversions ----
// Delay and width in ticks: rounded to the nearest tick; a delay is at least one tick.
std::uint64_t delayTicks(const TriggerGeneratorConfig& config, double microseconds);
std::uint64_t widthTicks(const TriggerGeneratorConfig& config, double microseconds);
// The frame rate the generator runs at for a stored rate (its period not cut
// to whole ticks); the stored rate itself when it is not a positive number.
double frameRateInEffect(const TriggerGeneratorConfig& config, double storedRate);

// ---- timing check ----
// A value about to be set: a frame rate concerns all generators, the others
// one generator.
struct TimingCandidate {
    enum class What : std::uint8_t { FrameRate, Downscale, Delay, Width };
    What what;
    std::size_t generator;
    double value;
};
// True when every pulse form concerned, its delay and its width each divided
// by its downscale, fits into one frame period. The delays and widths not
// given are read back from the design (a failed read is thrown).
bool checkTriggerTiming(AppletBase& applet, int process, const TriggerGeneratorConfig& config,
                        const TimingCandidate& candidate);

// ---- generator controls (thrown library codes end them; writes made stay) ----
// The minimum-period register of a frame rate; where the frame-rate setter
// would refuse the rate (outside its range or the register, or a pulse form
// that no longer fits the period) its code is thrown instead.
std::uint32_t minimumPeriodFor(AppletBase& applet, int process, const TriggerGeneratorConfig& config, double rate);
// The frame-rate setter's work: check, store and write the period.
void applyFrameRate(AppletBase& applet, int process, const TriggerGeneratorConfig& config, double rate, bool throwFlag);
// Starts the half's generators without the trigger queue, or stops them.
void enableTriggerGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool enable);
// Starts the half's generators with the trigger queue.
void enableQueuedTriggerGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config);
void resetMissingFrameAndGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config);
void clearInputDownscale(AppletBase& applet, int process, const TriggerGeneratorConfig& config);
void clearGeneratorDownscale(AppletBase& applet, int process, const TriggerGeneratorConfig& config);
// Releases (run) or holds the pulse-form generators' clear.
void clearPulseFormGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool run);
void selectExternalTrigger(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool on);
void enablePulseFormGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool on);

// Start-up: the half's generators stopped, held clear while they stop so
// that no half-formed pulse leaves the half.
void idleTriggerGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config);

// The software trigger's largest pulse count in the parameter-info tree:
// the queue's capacity with the queue on, else 1.
void updateSendSoftwareTriggerRange(AppletBase& applet, int process, const TriggerGeneratorConfig& config);

// ---- handlers ----
class FrameRateHandler final : public ParameterHandler {
public:
    explicit constexpr FrameRateHandler(const TriggerGeneratorConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const TriggerGeneratorConfig* config_;
};

class MultiplyPulsesHandler final : public ParameterHandler {
public:
    explicit constexpr MultiplyPulsesHandler(const TriggerGeneratorConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const TriggerGeneratorConfig* config_;
};

// One of the four parameters of a pulse-form generator.
class PulseFormHandler final : public ParameterHandler {
public:
    enum class Field : std::uint8_t { Downscale, Phase, Delay, Width };
    constexpr PulseFormHandler(const TriggerGeneratorConfig* config, std::size_t generator, Field field)
        : config_(config), generator_(generator), field_(field) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    void setDownscale(AppletBase& applet, int process, std::uint32_t value, bool throwFlag) const;
    void setPhase(AppletBase& applet, int process, std::uint32_t value, bool throwFlag) const;
    void setTime(AppletBase& applet, int process, double value, bool throwFlag) const;

    const TriggerGeneratorConfig* config_;
    std::size_t generator_;
    Field field_;
};

// ---- binding ----

// The SDK ids of the pulse-form generators run downscale, phase, delay and
// width for generator 0, then for generator 1, and so on.
inline constexpr std::size_t kPulseFormFieldCount = 4;
static_assert(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + kPulseFormGeneratorCount * kPulseFormFieldCount - 1 ==
              sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH);

namespace trigger_detail {

constexpr std::int32_t pulseFormId(std::size_t index) {
    return sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + static_cast<std::int32_t>(index);
}

// The pulse-form generators of each camera's half.
constexpr std::array<PulseFormGeneratorBinding, kPulseFormGeneratorCount> pulseFormGenerators(
    const ProcessLayout& layout) {
    constexpr std::string_view kGenerator =
        "Device1_Process{board}_Trigger_TriggerCam{cam}_PulseFormGenerators_PulseFormGenerator{n}_";
    std::array<PulseFormGeneratorBinding, kPulseFormGeneratorCount> generators{};
    for (std::size_t g = 0; g < generators.size(); ++g) {
        const std::size_t first = g * kPulseFormFieldCount;
        generators[g] = {
            pulseFormId(first),
            pulseFormId(first + 1),
            pulseFormId(first + 2),
            pulseFormId(first + 3),
            cameraSlots(layout, kGenerator, g, "Downscale_Downscale"),
            cameraSlots(layout, kGenerator, g, "Downscale_SelectedPulse"),
            cameraSlots(layout, kGenerator, g, "Delay_Delay_Width"),
            cameraSlots(layout, kGenerator, g, "Width_Width"),
        };
    }
    return generators;
}

template <const TriggerGeneratorConfig& kConfig, std::size_t... i>
consteval std::array<PulseFormHandler, sizeof...(i)> pulseFormHandlers(std::index_sequence<i...>) {
    return {PulseFormHandler(&kConfig, i / kPulseFormFieldCount,
                             static_cast<PulseFormHandler::Field>(i % kPulseFormFieldCount))...};
}

}  // namespace trigger_detail

// The frame rate, the pulse sequencer and the pulse-form generators of each
// camera's half of the board's trigger module.
template <const ProcessLayout& kLayout, const TriggerGeneratorConstants& kConstants>
class TriggerGeneratorBinding {
public:
    static constexpr TriggerGeneratorConfig kConfig{
        kConstants,
        sdk::FG_TRIGGER_FRAMESPERSECOND,
        sdk::FG_TRIGGER_MULTIPLY_PULSES,
        sdk::FG_TRIGGERQUEUE_MODE,
        sdk::FG_SENDSOFTWARETRIGGER,
        trigger_detail::pulseFormGenerators(kLayout),
        cameraSlots(kLayout,
                    "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_Generator_MinimumPeriod_Number"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_Sequence_Downscale"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_Sequence_SelectedPulse"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_ClearDownscale_Mode"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_ClearQueuePulse_Mode"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_EnableQueue_Select"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_PulseFormGenerators_Enable_Select"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_PulseFormGenerators_Clear_Mode"),
        cameraSlots(kLayout,
                    "Device1_Process{board}_Trigger_Monitoring_CheckForMissingFrame_Cam{cam}_ResetMissing_Mode"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Downscale_Clear_Mode"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_TriggerMode_SelectExternal_Select"),
    };

    // The start-up hook of the applet's tables.
    static void idle(AppletBase& applet, int process) { idleTriggerGenerators(applet, process, kConfig); }

private:
    static constexpr FrameRateHandler kFrameRate{&kConfig};
    static constexpr MultiplyPulsesHandler kMultiplyPulses{&kConfig};
    static constexpr auto kPulseForms = trigger_detail::pulseFormHandlers<kConfig>(
        std::make_index_sequence<kPulseFormGeneratorCount * kPulseFormFieldCount>{});
    static constexpr auto kPulseFormBindings = numberedBindings<kPulseForms>(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE);
    static constexpr HandlerBinding kRates[] = {
        {sdk::FG_TRIGGER_FRAMESPERSECOND, &kFrameRate},
        {sdk::FG_TRIGGER_MULTIPLY_PULSES, &kMultiplyPulses},
    };

public:
    static constexpr auto kBindings = joinBindings<kRates, kPulseFormBindings>();
};

}  // namespace velk::applets
