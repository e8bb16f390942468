/*
 * Runs the area trigger's mode machine. A change of mode or state is looked up as one row of two
 * constant transition tables, that row's steps run in order as generator and slave-switch writes,
 * and the access flags of the trigger parameters are set afterwards. TriggerModeHandler::set
 * checks the new value against the process's mode or state table and stores it through guardedSet.
 * Inside guardedSet's callback it checks any start against the stored frame rate, writes a pending
 * queue mode, and then applies the transition. get answers the stored mode or state.
 */
#include "area_trigger/trigger_mode.h"

#include <cstring>

namespace velk::applets {

namespace {

using enum TriggerStep;

// Each mask has bit v set for value v, as valuesOf builds it; a row matches a change only if all
// four of its masks hold the corresponding value.
constexpr std::uint8_t kGenerator = valuesOf({kModeGenerator});
constexpr std::uint8_t kExternal = valuesOf({kModeExternal});
constexpr std::uint8_t kSoftware = valuesOf({kModeSoftware});
constexpr std::uint8_t kSynchronized = valuesOf({kModeSynchronized});
constexpr std::uint8_t kOwnModes = valuesOf({kModeGenerator, kModeExternal, kModeSoftware});
constexpr std::uint8_t kActive = valuesOf({kStateActive});
constexpr std::uint8_t kAsyncStop = valuesOf({kStateAsyncStop});
constexpr std::uint8_t kSyncStop = valuesOf({kStateSyncStop});
// Both stop states in one mask, so one row covers a mode change during either kind of stop.
constexpr std::uint8_t kStopped = valuesOf({kStateAsyncStop, kStateSyncStop});

// The hardware selection of a mode is made while the half runs: a mode
// changed while stopped takes effect when the state returns to active, and
// only a return to the generator stops what the queue had started.
constexpr TriggerTransition kAreaTriggerTransitions[] = {
    // Mode changes while active.
    transition(kGenerator, kExternal, kActive, kActive, {Clear1, QueuedStart, External1}),
    transition(kGenerator, kSoftware, kActive, kActive, {Clear1, QueuedStart}),
    transition(kExternal, kGenerator, kActive, kActive, {External0, Clear1, Restart, Clear0, Start}),
    transition(kExternal, kSoftware, kActive, kActive, {External0, Clear1, QueuedStart}),
    transition(kSoftware, kGenerator, kActive, kActive, {Clear1, Restart, Clear0, Start}),
    transition(kSoftware, kExternal, kActive, kActive, {Clear1, QueuedStart, External1}),
    // Mode changes while stopped.
    transition(valuesOf({kModeExternal, kModeSoftware}), kGenerator, kStopped, kStopped, {Stop}),
    // State changes in the generator mode.
    transition(kGenerator, kGenerator, kActive, kAsyncStop, {Clear1, Stop}),
    transition(kGenerator, kGenerator, kActive, kSyncStop, {Stop}),
    transition(kGenerator, kGenerator, kAsyncStop, kActive, {Restart, Clear0, Start}),
    transition(kGenerator, kGenerator, kSyncStop, kActive, {Restart, Start}),
    // ... in the external mode.
    transition(kExternal, kExternal, kActive, kAsyncStop, {Clear1, External0}),
    transition(kExternal, kExternal, kActive, kSyncStop, {External0}),
    transition(kExternal, kExternal, kAsyncStop, kActive, {QueuedStart, External1}),
    transition(kExternal, kExternal, kSyncStop, kActive, {Clear1, QueuedStart, External1}),
    // ... in the software mode.
    transition(kSoftware, kSoftware, kActive, kAsyncStop, {Clear1}),
    transition(kSoftware, kSoftware, kAsyncStop, kActive, {QueuedStart}),
    transition(kSoftware, kSoftware, kSyncStop, kActive, {Clear1, QueuedStart}),
    // An asynchronous stop after a synchronous one holds the generators clear.
    transition(kOwnModes, kOwnModes, kSyncStop, kAsyncStop, {Clear1}),
};

// The synchronized mode of a half that follows the first camera's generator.
constexpr TriggerTransition kSynchronizedTransitions[] = {
    transition(valuesOf({kModeGenerator, kModeSoftware}), kSynchronized, kActive, kActive,
               {Clear1, Slave1, Restart, Clear0, Enable1}),
    transition(kExternal, kSynchronized, kActive, kActive, {External0, Clear1, Slave1, Restart, Clear0, Enable1}),
    transition(kOwnModes, kSynchronized, kAsyncStop, kAsyncStop, {Slave1, Enable0}),
    transition(kOwnModes, kSynchronized, kSyncStop, kSyncStop, {Clear1, Slave1, Enable0}),
    transition(kSynchronized, kGenerator, kActive, kActive, {Clear1, Slave0, Restart, Clear0, Start}),
    transition(kSynchronized, kExternal, kActive, kActive, {Clear1, Slave0, QueuedStart, External1}),
    transition(kSynchronized, kSoftware, kActive, kActive, {Clear1, Slave0, QueuedStart}),
    // Leaving the mode while stopped releases the slave mode too: no later
    // activation in another mode writes it.
    transition(kSynchronized, kOwnModes, kStopped, kStopped, {Slave0}),
    transition(kSynchronized, kSynchronized, kActive, kAsyncStop, {Clear1, Enable0}),
    transition(kSynchronized, kSynchronized, kActive, kSyncStop, {Enable0}),
    transition(kSynchronized, kSynchronized, kAsyncStop, kActive, {Restart, Clear0, Enable1}),
    transition(kSynchronized, kSynchronized, kSyncStop, kActive, {Clear1, Restart, Clear0, Enable1}),
    transition(kSynchronized, kSynchronized, kSyncStop, kAsyncStop, {Clear1}),
};

// Values outside 0..7 never match, since the masks are 8 bits wide and the shift is not evaluated
// for them; an out-of-range mode or state finds no row. Example: for values = 6 (bits 1 and 2) and
// value 2, 1u << 2 = 4 is set, so it matches.
bool contains(std::uint8_t values, std::int32_t value) {
    return value >= 0 && value < 8 && (values & (1u << value)) != 0;
}

// Returns the first matching row, or null. Some changes have no row and run no steps, for example
// the software mode going from active to the synchronous stop, or a set that leaves both mode and
// state unchanged.
const TriggerTransition* findTransition(std::span<const TriggerTransition> rows, std::int32_t oldMode,
                                        std::int32_t oldState, std::int32_t newMode, std::int32_t newState) {
    for (const TriggerTransition& row : rows) {
        if (contains(row.oldModes, oldMode) && contains(row.newModes, newMode) && contains(row.oldStates, oldState) &&
            contains(row.newStates, newState)) {
            return &row;
        }
    }
    return nullptr;
}

// Rows with Slave steps are only in kSynchronizedTransitions, which transitionOf searches only for
// a process with a slot. The throw of ErrNotSupported covers any other caller.
void selectSlaveMode(AppletBase& applet, int process, const TriggerModeConfig& config, bool on) {
    // Only a half that can follow the first camera has the switch.
    const std::size_t slot = config.slaveMode.of(process);
    if (slot == kNoSlot) throw std::int32_t{ErrNotSupported};
    writeCq32(applet, slot, process, on ? 1 : 0);
}

// Each step maps to one generator call, and a library code thrown by it ends the row at once.
// QueuedStart clears the input downscale, enables the generators with the queue, clears the
// generator downscale, resets the missing-frame monitor, and then makes the same
// clearPulseFormGenerators(true) call that Clear0 makes.
void runStep(AppletBase& applet, int process, const TriggerModeConfig& config, TriggerStep step) {
    // config.generators must be non-null; every step and the QueuedStart sequence use it.
    const TriggerGeneratorConfig& generators = *config.generators;
    switch (step) {
        case Clear1: return clearPulseFormGenerators(applet, process, generators, false);
        case Clear0: return clearPulseFormGenerators(applet, process, generators, true);
        case External1: return selectExternalTrigger(applet, process, generators, true);
        case External0: return selectExternalTrigger(applet, process, generators, false);
        case Slave1: return selectSlaveMode(applet, process, config, true);
        case Slave0: return selectSlaveMode(applet, process, config, false);
        case Enable1: return enablePulseFormGenerators(applet, process, generators, true);
        case Enable0: return enablePulseFormGenerators(applet, process, generators, false);
        case Restart: return resetMissingFrameAndGenerators(applet, process, generators);
        case Start: return enableTriggerGenerators(applet, process, generators, true);
        case Stop: return enableTriggerGenerators(applet, process, generators, false);
        case QueuedStart:
            clearInputDownscale(applet, process, generators);
            enableQueuedTriggerGenerators(applet, process, generators);
            clearGeneratorDownscale(applet, process, generators);
            resetMissingFrameAndGenerators(applet, process, generators);
            return clearPulseFormGenerators(applet, process, generators, true);
    }
}

// The area-trigger table is searched first. The synchronized table is searched only if that finds
// nothing and the process has a slave switch. Example: synchronized to generator while active
// matches no area row, because no area mask holds the synchronized mode, so the second search
// supplies Clear1, Slave0, Restart, Clear0, Start.
const TriggerTransition* transitionOf(int process, const TriggerModeConfig& config, std::int32_t oldMode,
                                      std::int32_t oldState, std::int32_t newMode, std::int32_t newState) {
    const TriggerTransition* row = findTransition(kAreaTriggerTransitions, oldMode, oldState, newMode, newState);
    if (row == nullptr && config.slaveMode.of(process) != kNoSlot) {
        row = findTransition(kSynchronizedTransitions, oldMode, oldState, newMode, newState);
    }
    return row;
}

}  // namespace

// Only the first Start or QueuedStart in the row matters. minimumPeriodFor is given the frame rate
// from the shadow, and any code it throws propagates to the caller. A row without a start, or a
// change with no row, checks nothing.
void checkTriggerTransition(AppletBase& applet, int process, const TriggerModeConfig& config, std::int32_t oldMode,
                            std::int32_t oldState, std::int32_t newMode, std::int32_t newState) {
    const TriggerTransition* row = transitionOf(process, config, oldMode, oldState, newMode, newState);
    if (row == nullptr) return;
    for (std::size_t i = 0; i < row->stepCount; ++i) {
        if (row->steps[i] != Start && row->steps[i] != QueuedStart) continue;
        const TriggerGeneratorConfig& generators = *config.generators;
        minimumPeriodFor(applet, process, generators, shadowDouble(applet, process, generators.frameRateId));
        return;
    }
}

void applyTriggerMode(AppletBase& applet, int process, const TriggerModeConfig& config, std::int32_t oldMode,
                      std::int32_t oldState, std::int32_t newMode, std::int32_t newState) {
    // A missing row still falls through to the access step below, so the access flags are set on
    // every call that no step throws out of.
    const TriggerTransition* row = transitionOf(process, config, oldMode, oldState, newMode, newState);
    if (row != nullptr) {
        for (std::size_t i = 0; i < row->stepCount; ++i) runStep(applet, process, config, row->steps[i]);
    }
    // In the external mode the parameters are first all set to access 7, and then the
    // send-software-trigger id alone gets 1.
    if (newMode == kModeExternal) {
        markSoftwareTriggerReadOnly(applet, process, config);
    } else {
        updateTriggerParameterAccess(applet, process, config);
    }
}

void updateTriggerParameterAccess(AppletBase& applet, int process, const TriggerModeConfig& config) {
    // Every id in config.triggerParameters gets access 7; with the binding's list these are the
    // kAreaTriggerParameters in their order.
    for (std::int32_t id : config.triggerParameters) setInfoAccess(applet, process, id, 7);
}

void markSoftwareTriggerReadOnly(AppletBase& applet, int process, const TriggerModeConfig& config) {
    updateTriggerParameterAccess(applet, process, config);
    // This must come after the loop: the loop also sets the send-software-trigger id to 7 when the
    // list holds it, and this write overrides that.
    setInfoAccess(applet, process, config.sendSoftwareTriggerId, 1);
}

void TriggerModeHandler::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const bool isMode = field_ == Field::Mode;
    // The mode table is indexed by process, so process must be below kMaxCameras and its entry
    // non-null. A process that can follow has the table with the synchronized mode.
    const EnumTable& accepted = isMode ? *config_->modeTables[static_cast<std::size_t>(process)] : *config_->stateTable;
    if (!isEnumValue(accepted, value.int32)) return refuseValue(throwFlag);
    std::int32_t& mode = shadowInt32(applet, process, config_->modeId);
    std::int32_t& state = shadowInt32(applet, process, config_->stateId);
    // These are copied before guardedSet stores the new value. Inside the callback, mode and state
    // are references into the shadow and give the new pair, while these keep the pair the machine
    // runs from.
    const std::int32_t oldMode = mode;
    const std::int32_t oldState = state;
    guardedSet(isMode ? mode : state, value.int32, throwFlag, [&] {
        // A transition that would start the generators with a rate they
        // cannot take fails before anything is written.
        checkTriggerTransition(applet, process, *config_, oldMode, oldState, mode, state);
        // A queue mode changed in the generator mode was only stored: the
        // design takes it when the mode is left, before the transition starts
        // the generators with or without the queue.
        const SoftwareTriggerConfig* queue = config_->queue;
        // The queue words are written only when the mode leaves the generator and the stored queue
        // mode differs from the one last written, so that the following Start or QueuedStart sees
        // the queue as stored. A second departure with no queue change writes nothing.
        if (isMode && queue != nullptr && oldMode == kModeGenerator && mode != kModeGenerator &&
            shadowInt32(applet, process, queue->queueModeId) != applet.familyState<TriggerQueueState>(process).modeWritten) {
            writeTriggerQueue(applet, process, *queue);
        }
        applyTriggerMode(applet, process, *config_, oldMode, oldState, mode, state);
    });
}

// Answers from the shadow of the handler's field and copies four bytes, so value must point to
// room for an int32.
void TriggerModeHandler::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const std::int32_t stored =
        shadowInt32(applet, process, field_ == Field::Mode ? config_->modeId : config_->stateId);
    std::memcpy(value, &stored, sizeof stored);
}

}  // namespace velk::applets
