/*
 * Turns microsecond times and frame rates into tick counts for a trigger half's generators and
 * writes them to design words. Each setter stores its shadow value through guardedSet and writes
 * design words only inside it, after checkTriggerTiming finds that the affected generators' delays
 * and widths, each divided by its downscale, fit within the frame period. A frame rate becomes the
 * minimum period register through minimumPeriodFor. The start helpers hold the queue pulse clear
 * while that period is rewritten. Rate, downscale and phase are answered from shadows, but delay
 * and width are read back from the design, so answers show tick-rounded times.
 */
#include "area_trigger/trigger_generators.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace velk::applets {

namespace {

// Upper limit for anything written to a 32-bit tick or period word.
constexpr std::uint64_t kLargest32 = std::numeric_limits<std::uint32_t>::max();

void write(AppletBase& applet, int process, PerCamera target, std::uint32_t value) {
    writeCq32(applet, target.of(process), process, value);
}

std::uint32_t storedUnsigned(AppletBase& applet, int process, std::int32_t id) {
    return static_cast<std::uint32_t>(shadowInt32(applet, process, id));
}

// Ticks as a count rounded to the nearest tick, in the order the design's
// tools compute it so that the same microseconds give the same ticks.
double ticksOf(const TriggerGeneratorConfig& config, double microseconds) {
    // Callers truncate the result, so the added 0.5 rounds non-negative times to the nearest tick:
    // with an 8 ns tick, 10 µs gives 1250.5 and then 1250 ticks.
    return microseconds * 1000.0 * (1.0 / config.tickNanoseconds) + 0.5;
}

// A delay or width read back from the design, in microseconds.
double readBackMicroseconds(AppletBase& applet, int process, const TriggerGeneratorConfig& config, PerCamera source) {
    const std::uint64_t ticks = readCq32(applet, source.of(process), process);
    // With an 8 ns tick, 1250 ticks read back as 10 µs.
    return static_cast<double>(ticks) * config.tickNanoseconds / 1000.0;
}

// Starts the half's generators, with or without the trigger queue: the
// queue pulse is held clear while the period is written again.
void startGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool queued) {
    // Sequence: hold the queue pulse clear, select the queue, rewrite the period, enable the
    // generators, then release the clear. The release comes last, so the generators run with the
    // new period already in place.
    write(applet, process, config.clearQueuePulse, 1);
    write(applet, process, config.enableQueue, queued ? 1 : 0);
    // The stored rate itself: re-applying the rate in effect would move a
    // rate at the lower limit below it, and a rate like 8 Hz off its value.
    applyFrameRate(applet, process, config, shadowDouble(applet, process, config.frameRateId), true);
    write(applet, process, config.enableGenerators, 1);
    write(applet, process, config.clearQueuePulse, 0);
}

}  // namespace

std::uint64_t delayTicks(const TriggerGeneratorConfig& config, double microseconds) {
    const auto ticks = static_cast<std::int64_t>(ticksOf(config, microseconds));
    // A delay that rounds to zero ticks is written as 1 tick; a width may be 0 ticks.
    return ticks == 0 ? 1 : static_cast<std::uint64_t>(ticks);
}

std::uint64_t widthTicks(const TriggerGeneratorConfig& config, double microseconds) {
    return static_cast<std::uint64_t>(ticksOf(config, microseconds));
}

double frameRateInEffect(const TriggerGeneratorConfig& config, double storedRate) {
    // A stored rate that no setter accepted (a file's value kept after a
    // refused load) is answered as it is instead of dividing by zero.
    if (!(storedRate > 0.0) || !std::isfinite(storedRate)) return storedRate;
    // Repeats the period arithmetic in doubles (period in ticks, not truncated) and inverts it
    // again. The answer can therefore differ from the stored rate in its last bits.
    const double seconds = (storedRate * config.tickNanoseconds) * 1e-9;
    // A tiny rate can underflow to zero seconds, which would make the division infinite.
    if (!(seconds > 0.0)) return storedRate;
    const double periodSeconds = (1.0 / seconds) * config.tickNanoseconds * 1e-9;
    if (!(periodSeconds > 0.0) || !std::isfinite(periodSeconds)) return storedRate;
    return 1.0 / periodSeconds;
}

bool checkTriggerTiming(AppletBase& applet, int process, const TriggerGeneratorConfig& config,
                        const TimingCandidate& candidate) {
    using What = TimingCandidate::What;
    double rate = candidate.value;
    // A frame-rate candidate checks every generator against its own rate. Any other candidate
    // checks only its generator, against the rate in effect, and replaces one of that generator's
    // three values.
    if (candidate.what != What::FrameRate) {
        rate = frameRateInEffect(config, shadowDouble(applet, process, config.frameRateId));
        if (!(rate > 0.0) || !std::isfinite(rate)) return false;
    }
    // The frame period in microseconds, for example 1000 Hz gives 1000 µs.
    const double period = 1'000'000.0 / rate;

    double longest = 0.0;
    bool divisible = true;
    for (std::size_t g = 0; g < config.generators.size(); ++g) {
        if (candidate.what != What::FrameRate && g != candidate.generator) continue;
        const PulseFormGeneratorBinding& generator = config.generators[g];
        const double downscale = candidate.what == What::Downscale
                                     ? candidate.value
                                     : static_cast<double>(storedUnsigned(applet, process, generator.downscaleId));
        const double delay = candidate.what == What::Delay
                                 ? candidate.value
                                 : readBackMicroseconds(applet, process, config, generator.delay);
        const double width = candidate.what == What::Width
                                 ? candidate.value
                                 : readBackMicroseconds(applet, process, config, generator.width);
        // A downscale of 0 (a file's value that no setter accepted) fits nothing.
        if (!(downscale > 0.0)) {
            divisible = false;
            continue;
        }
        // Each time counts as divided by the downscale: a 300 µs width with a downscale of 2
        // counts as 150 µs.
        longest = std::max({longest, width / downscale, delay / downscale});
    }
    // Strictly greater, so a longest time equal to the period fails.
    return divisible && period > longest;
}

std::uint32_t minimumPeriodFor(AppletBase& applet, int process, const TriggerGeneratorConfig& config, double rate) {
    // NaN fails both comparisons and is refused with the rates outside the range.
    if (!(rate >= config.minimumFrameRate && rate <= config.maximumFrameRate)) throw std::int32_t{ErrOutOfRange};
    if (!checkTriggerTiming(applet, process, config, {TimingCandidate::What::FrameRate, 0, rate})) {
        throw std::int32_t{ErrTimingConflict};
    }
    // Truncated toward zero: 1000 Hz with an 8 ns tick gives 125000 ticks, and then the overhead
    // is subtracted.
    const auto periodTicks = static_cast<std::uint64_t>(1.0 / ((rate * config.tickNanoseconds) * 1e-9));
    // Throws when the period is shorter than the overhead, or when the remainder does not fit 32
    // bits.
    if (periodTicks < config.periodOverhead || periodTicks - config.periodOverhead > kLargest32) {
        throw std::int32_t{ErrOutOfRange};
    }
    return static_cast<std::uint32_t>(periodTicks - config.periodOverhead);
}

void applyFrameRate(AppletBase& applet, int process, const TriggerGeneratorConfig& config, double rate,
                    bool throwFlag) {
    // Refused here before the shadow changes. minimumPeriodFor repeats the range check and adds
    // the timing and overflow checks, which throw inside the guarded body.
    if (!(rate >= config.minimumFrameRate && rate <= config.maximumFrameRate)) return refuseValue(throwFlag);
    guardedSet(shadowDouble(applet, process, config.frameRateId), rate, throwFlag, [&] {
        write(applet, process, config.minimumPeriod, minimumPeriodFor(applet, process, config, rate));
    });
}

void enableTriggerGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool enable) {
    if (enable) return startGenerators(applet, process, config, false);
    // Disabling only sets the queue-pulse clear; the generator enable word is left as it was.
    write(applet, process, config.clearQueuePulse, 1);
}

void enableQueuedTriggerGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config) {
    startGenerators(applet, process, config, true);
}

void resetMissingFrameAndGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config) {
    write(applet, process, config.resetMissingFrame, 2);
    write(applet, process, config.clearGenerators, 2);
}

void clearInputDownscale(AppletBase& applet, int process, const TriggerGeneratorConfig& config) {
    write(applet, process, config.clearInputDownscale, 2);
}

void clearGeneratorDownscale(AppletBase& applet, int process, const TriggerGeneratorConfig& config) {
    write(applet, process, config.clearGeneratorDownscale, 2);
}

void clearPulseFormGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool run) {
    // Inverted: running writes 0 to the clear word, stopping writes 1.
    write(applet, process, config.clearGenerators, run ? 0 : 1);
}

void selectExternalTrigger(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool on) {
    write(applet, process, config.selectExternal, on ? 1 : 0);
}

void enablePulseFormGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config, bool on) {
    write(applet, process, config.enableGenerators, on ? 1 : 0);
}

void idleTriggerGenerators(AppletBase& applet, int process, const TriggerGeneratorConfig& config) {
    // A thrown code ends the start-up's set-up.
    clearPulseFormGenerators(applet, process, config, false);
    enableTriggerGenerators(applet, process, config, false);
    clearPulseFormGenerators(applet, process, config, true);
}

void updateSendSoftwareTriggerRange(AppletBase& applet, int process, const TriggerGeneratorConfig& config) {
    const bool queued = shadowInt32(applet, process, config.queueModeId) == 1;
    // Mirrors the send setter's limit: the queue capacity with the queue on, otherwise 1.
    setInfoMaximum(applet, process, config.sendSoftwareTriggerId, std::int64_t{queued ? config.queueCapacity : 1u});
}

// ---- handlers ----

void FrameRateHandler::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    applyFrameRate(applet, process, *config_, value.real, throwFlag);
}

void FrameRateHandler::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    // Answers the rate in effect, not the raw stored value.
    storeAnswer<double>(value, frameRateInEffect(*config_, shadowDouble(applet, process, config_->frameRateId)));
}

void MultiplyPulsesHandler::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const auto count = static_cast<std::uint32_t>(value.int32);
    // A negative value becomes a huge unsigned count and is refused with 0.
    if (count < 1 || count > config_->maximumMultiplyPulses) return refuseValue(throwFlag);
    std::int32_t& shadow = shadowInt32(applet, process, config_->multiplyPulsesId);
    // Read before guardedSet stores the new count, to pick the order of the writes.
    const auto previous = static_cast<std::uint32_t>(shadow);
    guardedSet(shadow, value.int32, throwFlag, [&] {
        DesignWords(applet).undoOnFailure([&](DesignWords& words) {
            // The sequencer's selected pulse must never lie beyond its
            // downscale, so a growing count raises the downscale first (and
            // a failed write puts them back in the opposite order).
            const std::size_t downscale = config_->sequenceDownscale.of(process);
            const std::size_t selected = config_->sequenceSelectedPulse.of(process);
            // Going from 2 to 5 writes the downscale 5 first, then the selected pulse 5. Going
            // from 5 to 2 writes the selected pulse 2 first, then the downscale 2.
            if (previous < count) {
                words.writeSlot(downscale, process, count);
                words.writeSlot(selected, process, count);
            } else {
                words.writeSlot(selected, process, count);
                words.writeSlot(downscale, process, count);
            }
            // Clears the generator downscale once both words hold the new count.
            clearGeneratorDownscale(applet, process, *config_);
        });
    });
}

void MultiplyPulsesHandler::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, config_->multiplyPulsesId));
}

void PulseFormHandler::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    switch (field_) {
        case Field::Downscale: return setDownscale(applet, process, static_cast<std::uint32_t>(value.int32), throwFlag);
        case Field::Phase: return setPhase(applet, process, static_cast<std::uint32_t>(value.int32), throwFlag);
        case Field::Delay:
        case Field::Width: return setTime(applet, process, value.real, throwFlag);
    }
}

void PulseFormHandler::setDownscale(AppletBase& applet, int process, std::uint32_t value, bool throwFlag) const {
    const PulseFormGeneratorBinding& generator = config_->generators[generator_];
    const std::uint64_t phase = storedUnsigned(applet, process, generator.phaseId);
    // The downscale must exceed the stored phase: a phase of 3 needs at least 4. The phase is
    // widened to 64 bits, so adding 1 cannot wrap.
    if (value < phase + 1 || value > config_->maximumDownscale) return refuseValue(throwFlag);
    const bool written = guardedSet(
        shadowInt32(applet, process, generator.downscaleId), static_cast<std::int32_t>(value), throwFlag, [&] {
            const TimingCandidate candidate{TimingCandidate::What::Downscale, generator_, static_cast<double>(value)};
            if (!checkTriggerTiming(applet, process, *config_, candidate)) {
                throw std::int32_t{ErrDownscaleTimingConflict};
            }
            write(applet, process, generator.downscale, value);
        });
    // The phase's maximum becomes value − 1, so a downscale of 4 allows phases 0 to 3.
    if (written) setInfoMaximum(applet, process, generator.phaseId, std::int64_t{value} - 1);
}

void PulseFormHandler::setPhase(AppletBase& applet, int process, std::uint32_t value, bool throwFlag) const {
    const PulseFormGeneratorBinding& generator = config_->generators[generator_];
    // Below the downscale: a stored downscale of 0 admits no phase at all.
    if (value >= storedUnsigned(applet, process, generator.downscaleId)) return refuseValue(throwFlag);
    const bool written =
        guardedSet(shadowInt32(applet, process, generator.phaseId), static_cast<std::int32_t>(value), throwFlag, [&] {
            // The design counts the selected pulse from 1.
            write(applet, process, generator.selectedPulse, value + 1);
        });
    // The downscale's minimum becomes value + 1, keeping it above the new phase.
    if (written) setInfoMinimum(applet, process, generator.downscaleId, std::int64_t{value} + 1);
}

void PulseFormHandler::setTime(AppletBase& applet, int process, double value, bool throwFlag) const {
    const PulseFormGeneratorBinding& generator = config_->generators[generator_];
    const bool isDelay = field_ == Field::Delay;
    // Delays range from 0 to the maximum delay; widths from the minimum width to the maximum
    // width.
    const double minimum = isDelay ? 0.0 : config_->minimumWidth;
    const double maximum = isDelay ? config_->maximumDelay : config_->maximumWidth;
    // NaN fails both comparisons; a time the 32-bit tick field cannot hold is
    // refused rather than cut to its low bits.
    if (!(value >= minimum && value <= maximum)) return refuseValue(throwFlag);
    const std::uint64_t ticks = isDelay ? delayTicks(*config_, value) : widthTicks(*config_, value);
    if (ticks > kLargest32) return refuseValue(throwFlag);
    const std::int32_t id = isDelay ? generator.delayId : generator.widthId;
    // The shadow keeps the requested microseconds, but get reads back the ticks: with an 8 ns
    // tick, 10.003 µs gives 1250.875, is written as 1250 ticks, and is answered as 10 µs.
    guardedSet(shadowDouble(applet, process, id), value, throwFlag, [&] {
        using What = TimingCandidate::What;
        const TimingCandidate candidate{isDelay ? What::Delay : What::Width, generator_, value};
        if (!checkTriggerTiming(applet, process, *config_, candidate)) throw std::int32_t{ErrTimingConflict};
        write(applet, process, isDelay ? generator.delay : generator.width, static_cast<std::uint32_t>(ticks));
    });
}

void PulseFormHandler::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const PulseFormGeneratorBinding& generator = config_->generators[generator_];
    switch (field_) {
        // Downscale and phase come from the shadows; delay and width are converted back from the
        // design's ticks.
        case Field::Downscale: return storeAnswer<std::int32_t>(value, shadowInt32(applet, process, generator.downscaleId));
        case Field::Phase: return storeAnswer<std::int32_t>(value, shadowInt32(applet, process, generator.phaseId));
        case Field::Delay: return storeAnswer<double>(value, readBackMicroseconds(applet, process, *config_, generator.delay));
        case Field::Width: return storeAnswer<double>(value, readBackMicroseconds(applet, process, *config_, generator.width));
    }
}

}  // namespace velk::applets
