// The input side of the area trigger: which digital input triggers a
// camera half and how it is shaped (source, polarity, downscale and phase),
// the debounce time that all inputs share, the input statistics of a half,
// the raw input states, and the status flags of the shared queue-status
// word with their clears. An applet binds these classes to its own slots,
// SDK ids, enumeration tables and limits; plain values (polarities, the
// pulse count, the input states) use the simple parameters.
#pragma once

#include <cstdint>

#include "cq_access.h"
#include "info_tree.h"
#include "parameter_table.h"
#include "simple_parameters.h"

namespace velk::applets {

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
    constexpr TriggerDebounce(std::int32_t id, Twin period, double minimum, double maximum, double stepNanoseconds)
        : id_(id), period_(period), minimum_(minimum), maximum_(maximum), stepNanoseconds_(stepNanoseconds) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    Twin period_;
    double minimum_;
    double maximum_;
    double stepNanoseconds_;
};

// A trigger input source of the table, written as its select code; the
// getter answers the source constant.
class InputSourceSelect final : public ParameterHandler {
public:
    constexpr InputSourceSelect(std::int32_t id, const EnumTable* sources, InputSourceCoding coding, Twin select)
        : id_(id), sources_(sources), coding_(coding), select_(select) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    const EnumTable* sources_;
    InputSourceCoding coding_;
    Twin select_;
};

// The input downscaler of a camera half: every downscale-th input pulse
// passes, the one at the phase (counted from 0) of each series. Phase <
// downscale always holds for what is written, so each setter checks its
// value against the other's stored value and moves the other's bound in the
// parameter-info tree.
struct InputDownscaleConfig {
    std::int32_t downscaleId;
    std::int32_t phaseId;
    Twin downscale;      // the factor itself
    Twin selectedPulse;  // the phase, counted from 1 by the design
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
    constexpr PeriodFrequency(Twin period, double tickNanoseconds)
        : period_(period), tickNanoseconds_(tickNanoseconds) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    Twin period_;
    double tickNanoseconds_;
};


// An action whose design parameter clears on each change of its value: the
// value is read and its opposite (1 after 0, else 0) written.
class ToggleClear final : public ParameterHandler {
public:
    constexpr ToggleClear(std::int32_t id, const EnumTable* table, Twin target)
        : id_(id), table_(table), target_(target) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    const EnumTable* table_;
    Twin target_;
};

// One bit of a status word that the camera halves share, a bit per process,
// answered as 0 or 1. In the trigger modes of `silentModes` (bit n for mode
// n of the process's stored trigger mode `modeId`) the flag has no meaning:
// it reads 0 and the design is not asked.
struct StatusFlag {
    Twin status;
    std::uint8_t bit[2];
    std::int32_t modeId;
    std::uint32_t silentModes[2];
};

class QueueStatusFlag final : public ParameterHandler {
public:
    explicit constexpr QueueStatusFlag(StatusFlag flag) : flag_(flag) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    StatusFlag flag_;
};

}  // namespace velk::applets
