/*
 * Handles software trigger requests and the trigger queue for one process of an area trigger half.
 * The setters check the stored mode, state and queue mode, then write request or queue words to
 * the design. The readers combine the generator status, the queue value and the monitoring word
 * into a busy flag and fill levels. Shadow values read through stored decide which path each call
 * takes. Queue words are written only by writeTriggerQueue, which records the mode the design
 * holds. A queue-mode change that is stored also moves the send parameter's maximum.
 */
#include "area_trigger/software_trigger.h"

#include <cstring>

#include "area_trigger/trigger_input.h"

namespace velk::applets {

namespace {

std::int32_t stored(AppletBase& applet, int process, std::int32_t id) { return shadowInt32(applet, process, id); }

}  // namespace

// Spins on the steady clock rather than sleeping, so the call never returns before interval has
// passed; a zero or negative interval returns after one comparison.
void busyWait(std::chrono::nanoseconds interval) {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < interval) {
    }
}

// Outside the software mode the trigger is never busy. Otherwise it is idle only when the
// generator status is non-zero and nothing is queued: status 1 with queued 0 gives 0, while status
// 0, or any queued pulse, gives 1.
std::int32_t softwareTriggerIsBusy(AppletBase& applet, int process, const SoftwareTriggerConfig& config) {
    if (stored(applet, process, config.modeId) != kModeSoftware) return 0;
    const std::uint64_t status = readCq32(applet, config.generatorStatus.of(process), process);
    const std::uint64_t queued = readCq32(applet, config.queueValue.of(process), process);
    return status != 0 && queued == 0 ? 0 : 1;
}

std::uint32_t triggerQueueFillLevel(AppletBase& applet, int process, const SoftwareTriggerConfig& config) {
    const std::int32_t mode = stored(applet, process, config.modeId);
    // The generator and synchronized modes, and the asynchronous stop state, answer 0 without
    // reading the design.
    if (mode == kModeGenerator || mode == kModeSynchronized ||
        stored(applet, process, config.stateId) == kStateAsyncStop) {
        return 0;
    }
    const std::uint64_t status = readCq32(applet, config.queueStatus.of(process), process);
    // A set queue-full bit in the monitoring word answers the configured capacity without reading
    // the queue value.
    if ((status >> monitoringBit(process, MonitoringFlag::QueueFull)) & 1u) {
        return config.generators->queueCapacity;
    }
    const std::uint64_t queued = readCq32(applet, config.queueValue.of(process), process);
    if (queued != 0) return static_cast<std::uint32_t>(queued);
    // An empty queue with the generator still inside its period holds the pulse being sent.
    return readCq32(applet, config.generatorStatus.of(process), process) == 0 ? 1 : 0;
}

// With the queue on, 1 up to the queue capacity is accepted; with it off, only 1. A negative value
// becomes a huge unsigned count and is refused with 0 before the shadow changes.
void SendSoftwareTriggerHandler::set(AppletBase& applet, int process, const ParameterValue& value,
                                     bool throwFlag) const {
    const auto count = static_cast<std::uint32_t>(value.int32);
    const bool queued = stored(applet, process, config_->queueModeId) == 1;
    const std::uint32_t limit = queued ? config_->generators->queueCapacity : 1;
    if (count == 0 || count > limit) return refuseValue(throwFlag);
    // The mode, state and busy checks run inside the guarded body, so a refusal arrives as a
    // thrown library code that guardedSet handles according to throwFlag.
    guardedSet(shadowInt32(applet, process, config_->sendId), value.int32, throwFlag, [&] {
        if (stored(applet, process, config_->modeId) != kModeSoftware) throw std::int32_t{ErrNotSoftwareTrigger};
        if (stored(applet, process, config_->stateId) != kStateActive) throw std::int32_t{ErrTriggerNotActive};
        // Without the queue the design holds one pulse: the previous one must be out.
        if (!queued && softwareTriggerIsBusy(applet, process, *config_) == 1) throw std::int32_t{ErrTriggerBusy};
        // Each pulse is a write of 2 followed by a pause, the last one included: a count of 3
        // writes three times and waits three pauses.
        for (std::uint32_t i = 0; i < count; ++i) {
            writeCq32(applet, config_->request.of(process), process, 2);
            busyWait(config_->pulsePause);
        }
    });
}

void SendSoftwareTriggerHandler::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    // Answers the last stored send count, not a value read from the design.
    storeAnswer<std::int32_t>(value, stored(applet, process, config_->sendId));
}

void writeTriggerQueue(AppletBase& applet, int process, const SoftwareTriggerConfig& config) {
    const TriggerGeneratorConfig& generators = *config.generators;
    const bool queued = stored(applet, process, config.queueModeId) == 1;
    // The period from the stored frame rate again, with its timing check
    // made before anything is written; a later write the library refuses
    // puts the earlier ones back.
    const std::uint32_t period =
        queued ? minimumPeriodFor(applet, process, generators, shadowDouble(applet, process, generators.frameRateId))
               : config.unqueuedPeriod;
    DesignWords(applet).undoOnFailure([&](DesignWords& words) {
        words.writeSlot(generators.minimumPeriod.of(process), process, period);
        words.writeSlot(config.queueFullValue.of(process), process, queued ? generators.queueCapacity : 1);
        words.writeSlot(config.queueEnabled.of(process), process, queued ? 1 : 0);
    });
    // Reached only when the period and the writes did not throw, so modeWritten names the mode
    // whose words the design holds.
    applet.familyState<TriggerQueueState>(process).modeWritten = stored(applet, process, config.queueModeId);
}

void TriggerQueueModeHandler::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*config_->queueModeTable, value.int32)) return refuseValue(throwFlag);
    const TriggerGeneratorConfig& generators = *config_->generators;
    const bool written = guardedSet(shadowInt32(applet, process, config_->queueModeId), value.int32, throwFlag, [&] {
        // The generator mode uses no queue: the choice is only kept until the
        // mode is left (or the queue mode changed in another mode).
        if (stored(applet, process, config_->modeId) == kModeGenerator) return;
        writeTriggerQueue(applet, process, *config_);
    });
    // The send limit follows the stored queue mode even in the generator mode: on gives the queue
    // capacity, off gives 1.
    if (written) updateSendSoftwareTriggerRange(applet, process, generators);
}

void TriggerQueueModeHandler::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, stored(applet, process, config_->queueModeId));
}

void SoftwareTriggerReading::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    switch (what_) {
        case What::Busy: return storeAnswer<std::int32_t>(value, softwareTriggerIsBusy(applet, process, *config_));
        case What::QueueFillLevel:
            return storeAnswer<std::int32_t>(value, static_cast<std::int32_t>(triggerQueueFillLevel(applet, process, *config_)));
        // Outside the software mode this answers 0, whatever the queue holds.
        case What::SoftwareFillLevel: {
            if (stored(applet, process, config_->modeId) != kModeSoftware) return storeAnswer<std::int32_t>(value, 0);
            // Queued pulses times the multiply count, for example 3 queued with a multiply of 4
            // reports 12.
            const std::uint32_t pulses = triggerQueueFillLevel(applet, process, *config_) *
                                         static_cast<std::uint32_t>(stored(applet, process, config_->multiplyPulsesId));
            return storeAnswer<std::int32_t>(value, static_cast<std::int32_t>(pulses));
        }
    }
}

}  // namespace velk::applets
