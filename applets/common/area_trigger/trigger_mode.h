// The area trigger's mode machine: where a half's pulses come from
// (generator, external input, software requests, or the other camera's
// generator) and whether it runs. Every change of mode or state runs one
// fixed sequence of generator controls, chosen from a table of transitions,
// and then sets the access flags of the trigger parameters in the
// parameter-info tree. With two cameras the second camera's half can follow
// the first camera's generator, which adds the synchronized mode and its
// transitions. TriggerModeBinding binds the machine for each camera of an
// applet's layout; TriggerControlBinding binds it together with the
// generators and the software trigger that it drives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "area_trigger/software_trigger.h"
#include "area_trigger/trigger_generators.h"
#include "area_trigger/trigger_input.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"

namespace velk::applets {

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
    // The modes each camera process accepts, and the states.
    std::array<const EnumTable*, kMaxCameras> modeTables;
    const EnumTable* stateTable;
    // The switch with which a camera's half follows the first camera's
    // generator; such a half has the synchronized mode and its transitions.
    // kNoSlot for a half that cannot follow.
    PerCamera slaveMode;
    // The parameters whose access flags every transition sets to read-write;
    // the software trigger among them is read-only in the external mode.
    std::span<const std::int32_t> triggerParameters;
    std::int32_t sendSoftwareTriggerId;
    // The half's trigger queue: a queue mode chosen in the generator mode is
    // only stored, so leaving that mode writes its words. Null: no queue.
    const SoftwareTriggerConfig* queue = nullptr;
};

// Throws, before anything is written, the code with which the transition
// would fail: a start of the generators whose stored frame rate the
// frame-rate setter would refuse.
void checkTriggerTransition(AppletBase& applet, int process, const TriggerModeConfig& config, std::int32_t oldMode,
                            std::int32_t oldState, std::int32_t newMode, std::int32_t newState);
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

// ---- binding ----

// The trigger parameters whose access the machine sets, in the order it sets them.
inline constexpr std::int32_t kAreaTriggerParameters[] = {
    sdk::FG_AREATRIGGERMODE,
    sdk::FG_TRIGGERSTATE,
    sdk::FG_TRIGGER_FRAMESPERSECOND,
    sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
    sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD,
    sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD,
    sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT,
    sdk::FG_TRIGGERIN_DEBOUNCE,
    sdk::FG_TRIGGERIN_SRC,
    sdk::FG_TRIGGERIN_POLARITY,
    sdk::FG_SENDSOFTWARETRIGGER,
    sdk::FG_TRIGGERIN_DOWNSCALE,
    sdk::FG_TRIGGERIN_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_MULTIPLY_PULSES,
    sdk::FG_TRIGGERQUEUE_MODE,
    sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE,
    sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY,
    sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH,
    sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
    sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY,
    sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH,
    sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE,
    sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY,
    sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH,
    sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE,
    sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY,
    sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH,
    sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
};

// What differs between the applets' mode machines.
struct TriggerModeConstants {
    const EnumTable* modes;  // generator, external, software
    const EnumTable* states;
    // With two cameras, the second camera's half can follow the first
    // camera's generator: it accepts the modes of `modesWithSynchronization`
    // and has the slave switch. A layout of one camera has no such half.
    bool secondCameraFollows;
    const EnumTable* modesWithSynchronization;
};

namespace trigger_detail {

inline constexpr int kFollower = 1;

// The slave switch of the second camera's half when it follows the first.
constexpr PerCamera slaveSwitches(const ProcessLayout& layout, const TriggerModeConstants& constants) {
    PerCamera slots{{kNoSlot, kNoSlot}};
    if (!constants.secondCameraFollows) return slots;
    if (layout.cameras <= kFollower) throw "only a second camera can follow the first";
    slots.slots[kFollower] = slotNamed(
        layout, layout_detail::expand("Device1_Process{board}_Trigger_TriggerCam{cam}_Synchronize_SlaveMode_Select",
                                      kFollower, layout.boardProcess())
                    .view());
    return slots;
}

// The modes each camera's half accepts: a half that follows has the
// synchronized mode too.
constexpr std::array<const EnumTable*, kMaxCameras> modeTables(const ProcessLayout& layout,
                                                               const TriggerModeConstants& constants) {
    const PerCamera slaveMode = slaveSwitches(layout, constants);
    std::array<const EnumTable*, kMaxCameras> tables{};
    for (int camera = 0; camera < layout.cameras; ++camera) {
        tables[static_cast<std::size_t>(camera)] =
            slaveMode.of(camera) != kNoSlot ? constants.modesWithSynchronization : constants.modes;
    }
    return tables;
}

}  // namespace trigger_detail

template <const ProcessLayout& kLayout, const TriggerGeneratorConfig& kGenerators,
          const TriggerModeConstants& kConstants, const SoftwareTriggerConfig* kQueue = nullptr>
class TriggerModeBinding {
public:
    static constexpr TriggerModeConfig kConfig{
        &kGenerators,
        sdk::FG_AREATRIGGERMODE,
        sdk::FG_TRIGGERSTATE,
        trigger_detail::modeTables(kLayout, kConstants),
        kConstants.states,
        trigger_detail::slaveSwitches(kLayout, kConstants),
        kAreaTriggerParameters,
        sdk::FG_SENDSOFTWARETRIGGER,
        kQueue,
    };

private:
    static constexpr TriggerModeHandler kMode{&kConfig, TriggerModeHandler::Field::Mode};
    static constexpr TriggerModeHandler kState{&kConfig, TriggerModeHandler::Field::State};

public:
    static constexpr HandlerBinding kBindings[] = {
        {sdk::FG_AREATRIGGERMODE, &kMode},
        {sdk::FG_TRIGGERSTATE, &kState},
    };
};

// The generators, the mode machine that drives them and the software
// trigger of each camera's half, as one set.
template <const ProcessLayout& kLayout, const TriggerGeneratorConstants& kGeneratorConstants,
          const TriggerModeConstants& kModeConstants, const SoftwareTriggerConstants& kSoftwareConstants>
struct TriggerControlBinding {
    using Generators = TriggerGeneratorBinding<kLayout, kGeneratorConstants>;
    using Software = SoftwareTriggerBinding<kLayout, Generators::kConfig, kSoftwareConstants>;
    using Mode = TriggerModeBinding<kLayout, Generators::kConfig, kModeConstants, &Software::kConfig>;

    static constexpr auto kBindings = joinBindings<Generators::kBindings, Mode::kBindings, Software::kBindings>();
};

}  // namespace velk::applets
