/*
 * Turns SDK parameter values for a camera half's trigger input into writes to the design, and
 * reads back what the design measures. Each setter first checks its value and returns through
 * refuseValue when the check fails. guardedSet then stores the shadow and runs the write; its
 * result gates any follow-up. Downscale and phase check each other's stored shadows and move each
 * other's info-tree bounds, so either may be set first as long as phase stays below downscale.
 * Getters answer either the shadow or a fresh design read.
 */
#include "area_trigger/trigger_input.h"

#include <cstring>
#include <limits>

namespace velk::applets {

namespace {

// Reinterprets the stored int32 shadow as unsigned, so a negative stored value compares as a large
// count.
std::uint32_t unsignedShadow(AppletBase& applet, int process, std::int32_t id) {
    return static_cast<std::uint32_t>(shadowInt32(applet, process, id));
}

}  // namespace

// For example, with frontFirstValue 8 and frontFirstCode 20, source 9 becomes code 21, while
// source 3 stays 3.
std::int32_t inputSelectCode(const InputSourceCoding& coding, std::int32_t source) {
    return source >= coding.frontFirstValue ? source - coding.frontFirstValue + coding.frontFirstCode : source;
}

void TriggerDebounce::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const double microseconds = value.real;
    // Written so that NaN, which passes neither comparison, is refused too.
    if (!(microseconds >= minimum_ && microseconds <= maximum_)) return refuseValue(throwFlag);
    guardedSet(shadowDouble(applet, process, id_), microseconds, throwFlag, [&] {
        // Adding 0.5 before truncating rounds to the nearest step. For example, 1.003 µs with 8 ns
        // steps is 125.375, which becomes 125 steps.
        const auto steps = static_cast<std::uint32_t>(microseconds * 1000.0 / stepNanoseconds_ + 0.5);
        writeCq32(applet, period_.of(process), process, steps);
    });
}

void TriggerDebounce::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    // Reads the design's shared count, not the shadow, so a value set by the other process shows
    // here.
    const std::uint64_t steps = readCq32(applet, period_.of(process), process);
    storeAnswer(value, static_cast<double>(steps) * stepNanoseconds_ / 1000.0);
}

void InputSourceSelect::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*sources_, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, id_), value.int32, throwFlag, [&] {
        writeCq32(applet, select_.of(process), process,
                  static_cast<std::uint32_t>(inputSelectCode(coding_, value.int32)));
    });
}

void InputSourceSelect::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, id_));
}

// The bounds are compared in 64 bits: a configuration load may have stored a
// phase or downscale that no setter accepted (a phase of 2^32 - 1, a
// downscale of 0), and 32-bit "phase + 1" or "downscale - 1" would then wrap
// and let any value through.
void InputDownscale::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const auto downscale = static_cast<std::uint32_t>(value.int32);
    const std::uint64_t smallest = std::uint64_t{unsignedShadow(applet, process, config_->phaseId)} + 1;
    if (downscale < smallest || downscale > config_->maximumDownscale) return refuseValue(throwFlag);
    const bool written = guardedSet(shadowInt32(applet, process, config_->downscaleId), value.int32, throwFlag,
                                    [&] { writeCq32(applet, config_->downscale.of(process), process, downscale); });
    // Only after a successful write does the phase's upper bound become downscale - 1; for
    // example, a downscale of 4 allows phases 0 to 3.
    if (written) setInfoMaximum(applet, process, config_->phaseId, std::int64_t{downscale} - 1);
}

void InputDownscale::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, config_->downscaleId));
}

void InputDownscalePhase::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const auto phase = static_cast<std::uint32_t>(value.int32);
    // The design counts the phase from 1, hence phase + 1 in both the check and the write. A phase
    // of 3 with a downscale of 4 passes, while 4 is refused.
    if (std::uint64_t{phase} + 1 > unsignedShadow(applet, process, config_->downscaleId)) return refuseValue(throwFlag);
    const bool written = guardedSet(shadowInt32(applet, process, config_->phaseId), value.int32, throwFlag,
                                    [&] { writeCq32(applet, config_->selectedPulse.of(process), process, phase + 1); });
    if (written) setInfoMinimum(applet, process, config_->downscaleId, std::int64_t{phase} + 1);
}

void InputDownscalePhase::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, config_->phaseId));
}

void PeriodFrequency::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const std::uint64_t ticks = readCq32(applet, period_.of(process), process);
    // The period is ticks × tickNanoseconds ns. For example, 1000 ticks of 8 ns give 8 µs, which
    // reads as 125000 Hz.
    const double hertz = ticks == 0 ? std::numeric_limits<double>::infinity()
                                    : 1.0 / ((static_cast<double>(ticks) * tickNanoseconds_) * 1e-9);
    storeAnswer(value, hertz);
}

void ToggleClear::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*table_, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, id_), value.int32, throwFlag, [&] {
        // Any nonzero current value counts as set, so 0 is written after it; only a 0 becomes 1.
        const std::uint64_t current = readCq32(applet, target_.of(process), process);
        writeCq32(applet, target_.of(process), process, current == 0 ? 1u : 0u);
    });
}

void ToggleClear::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, id_));
}

void QueueStatusFlag::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const std::uint32_t silent = flag_.silentModes;
    if (silent != 0) {
        const std::int32_t mode = shadowInt32(applet, process, flag_.modeId);
        // A mode outside 0..31 cannot index the mask, so it falls through to the design read.
        if (mode >= 0 && mode < 32 && (silent >> mode & 1u) != 0) return storeAnswer(value, std::int32_t{0});
    }
    const std::uint64_t status = readCq32(applet, flag_.status.of(process), process);
    // Camera c's flag f sits at bit 3c + f; for example, process 1's QueueFull is bit 4.
    storeAnswer(value, static_cast<std::int32_t>(status >> monitoringBit(process, flag_.flag) & 1u));
}

}  // namespace velk::applets
