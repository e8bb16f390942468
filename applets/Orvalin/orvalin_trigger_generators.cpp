// Orvalin's pulse-form generators and frame rate, area trigger mode machine
// and software trigger with its queue: one trigger half per camera in the
// board's trigger module, TriggerCam0 for port A and TriggerCam1 for port B.
#include <chrono>

#include "orvalin_handlers.h"
#include "orvalin_tree.h"
#include "trigger_mode.h"

namespace velk::orvalin {

namespace {

constexpr applets::TriggerGeneratorConstants kGenerators{
    .tickNanoseconds = 8.0,
    .periodOverhead = 9,
    .minimumFrameRate = 0.0291038304567337,  // Hz: a period of 2^32 ticks
    .maximumFrameRate = 12'500'000.0,        // Hz: a period of 10 ticks
    .maximumDelay = 34'000'000.0,            // us
    .minimumWidth = 1.0,
    .maximumWidth = 68'000'000.0,
    .maximumDownscale = 7,
    .maximumMultiplyPulses = 65'535,
    .queueCapacity = 2040,
};

constexpr applets::TriggerModeConstants kTriggerMode{
    .modes = &kOrvalinEnumTables[enum_table::kAreaTriggerMode],
    .states = &kOrvalinEnumTables[enum_table::kTriggerState],
    // Camera B's half can follow camera A's generator.
    .secondCameraFollows = true,
    .modesWithSynchronization = &kOrvalinEnumTables[enum_table::kAreaTriggerModeWithSynchronization],
};

constexpr applets::SoftwareTriggerConstants kSoftwareTrigger{
    .queueModeTable = &kOrvalinEnumTables[enum_table::kOnOff],
    .unqueuedPeriod = 10,
    .pulsePause = std::chrono::nanoseconds{80},
    .minimumThreshold = 2,
    .maximumThreshold = 2047,
};

using Binding = applets::TriggerControlBinding<kLayout, kGenerators, kTriggerMode, kSoftwareTrigger>;

}  // namespace

applets::HandlerSet triggerGeneratorHandlers() { return Binding::kBindings; }

void idleTriggerGenerators(applets::AppletBase& applet, int process) { Binding::Generators::idle(applet, process); }

}  // namespace velk::orvalin
