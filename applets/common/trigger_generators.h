// The generators of an area trigger half: the frame rate that sets the
// generator's period, the pulse sequencer that multiplies every trigger, and
// the pulse-form generators that keep one of every few pulses and give it a
// delay and a width. Times are microseconds at the SDK and ticks of the
// trigger module's clock in the design. The generator controls that start,
// stop and clear a half serve the trigger-mode machine and start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cq_access.h"
#include "parameter_table.h"
#include "simple_parameters.h"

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
    Twin downscale;      // keep one of every N pulses
    Twin selectedPulse;  // which of them, counted from 1
    Twin delay;          // ticks
    Twin width;          // ticks
};

// An applet's trigger generators: SDK ids, the CQ parameters of both halves
// and the limits of its trigger module.
struct TriggerGeneratorConfig {
    std::int32_t frameRateId;
    std::int32_t multiplyPulsesId;
    std::int32_t queueModeId;
    std::int32_t sendSoftwareTriggerId;
    std::array<PulseFormGeneratorBinding, kPulseFormGeneratorCount> generators;

    Twin minimumPeriod;            // period in ticks less the generator's own overhead
    Twin sequenceDownscale;        // pulses per trigger
    Twin sequenceSelectedPulse;    // the same count
    Twin clearGeneratorDownscale;  // 2 clears the sequencer
    Twin clearQueuePulse;          // 1 holds the queue pulse clear, 0 releases it
    Twin enableQueue;              // trigger queue on (1) or off (0)
    Twin enableGenerators;         // pulse-form generators running (1) or not (0)
    Twin clearGenerators;          // 1 holds the pulse-form generators clear, 0 releases them, 2 clears once
    Twin resetMissingFrame;        // 2 resets the missing-frame monitor of the camera
    Twin clearInputDownscale;      // 2 clears the input downscaler
    Twin selectExternal;           // pulses from the external input (1) or the generator (0)
    Twin slaveMode;                // the half follows the other camera's generator; kNoSlot where absent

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
void selectSlaveMode(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool on);
void selectExternalTrigger(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool on);
void enablePulseFormGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool on);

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

}  // namespace velk::applets
