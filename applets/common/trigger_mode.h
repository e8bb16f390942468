// The area trigger's mode machine: where a half's pulses come from
// (generator, external input, software requests, or the other camera's
// generator) and whether it runs. Every change of mode or state runs one
// fixed sequence of generator controls, chosen from a table of transitions,
// and then sets the access flags of the trigger parameters in the
// parameter-info tree. A half that can follow the other camera adds the
// synchronized mode and its transitions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "info_tree.h"
#include "parameter_table.h"
#include "trigger_generators.h"

namespace velk::applets {

// FG_AREATRIGGERMODE and FG_TRIGGERSTATE values.
inline constexpr std::int32_t kModeGenerator = 1;
inline constexpr std::int32_t kModeExternal = 2;
inline constexpr std::int32_t kModeSynchronized = 3;
inline constexpr std::int32_t kModeSoftware = 4;
inline constexpr std::int32_t kStateActive = 0;
inline constexpr std::int32_t kStateAsyncStop = 1;
inline constexpr std::int32_t kStateSyncStop = 2;

// One step of a transition: a write of the machine's own or a generator control.
enum class TriggerStep : std::uint8_t {
    Clear1,     // hold the pulse-form generators clear
    Clear0,     // release them
    External1,  // pulses from the external input
    External0,
    Slave1,  // follow the other camera's generator
    Slave0,
    Enable1,  // pulse-form generators on
    Enable0,
    Restart,      // reset the missing-frame monitor and clear the generators once
    Start,        // generators on, without the queue
    Stop,         // generators off
    QueuedStart,  // input and sequencer cleared, generators on with the queue, released
};

// A transition: the old and new values it applies to, each as a set of
// values (bit v for value v), and its steps in order. A mode change keeps
// the state and a state change the mode, so no two rows match one change.
struct TriggerTransition {
    std::uint8_t oldModes;
    std::uint8_t newModes;
    std::uint8_t oldStates;
    std::uint8_t newStates;
    std::uint8_t stepCount;
    std::array<TriggerStep, 6> steps;
};

consteval std::uint8_t valuesOf(std::initializer_list<std::int32_t> values) {
    std::uint8_t mask = 0;
    for (std::int32_t v : values) mask = static_cast<std::uint8_t>(mask | (1u << v));
    return mask;
}

consteval TriggerTransition transition(std::uint8_t oldModes, std::uint8_t newModes, std::uint8_t oldStates,
                                       std::uint8_t newStates, std::initializer_list<TriggerStep> steps) {
    TriggerTransition row{oldModes, newModes, oldStates, newStates, 0, {}};
    if (steps.size() > row.steps.size()) throw "too many steps in one transition";
    for (TriggerStep step : steps) row.steps[row.stepCount++] = step;
    return row;
}

// An applet's mode machine.
struct TriggerModeConfig {
    const TriggerGeneratorConfig* generators;
    std::int32_t modeId;
    std::int32_t stateId;
    // The modes each process accepts, and the states.
    std::array<const EnumTable*, 2> modeTables;
    const EnumTable* stateTable;
    // A process whose half can follow the other camera's generator has the
    // synchronized mode and its transitions.
    std::array<bool, 2> synchronized;
    // The parameters whose access flags every transition sets to read-write;
    // the software trigger among them is read-only in the external mode.
    std::span<const std::int32_t> triggerParameters;
    std::int32_t sendSoftwareTriggerId;
};

// Runs the transition from (oldMode, oldState) to (newMode, newState) and
// then the access step. A library code ends it at once (writes made stay, no
// access step) and is thrown.
void applyTriggerMode(AppletBase& applet, int process, const TriggerModeConfig& config, std::int32_t oldMode,
                      std::int32_t oldState, std::int32_t newMode, std::int32_t newState);
void updateTriggerParameterAccess(AppletBase& applet, int process, const TriggerModeConfig& config);
void markSoftwareTriggerReadOnly(AppletBase& applet, int process, const TriggerModeConfig& config);

// FG_AREATRIGGERMODE or FG_TRIGGERSTATE: the new value is stored and the
// machine run from the old one.
class TriggerModeHandler final : public ParameterHandler {
public:
    enum class Field : std::uint8_t { Mode, State };
    constexpr TriggerModeHandler(const TriggerModeConfig* config, Field field) : config_(config), field_(field) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const TriggerModeConfig* config_;
    Field field_;
};

}  // namespace velk::applets
