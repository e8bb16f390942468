// Castrel's line trigger, ExSync and shaft encoder: its enumerations and
// limits, bound for both cameras.
#include <cstddef>

#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "line_trigger.h"

namespace velk::castrel {

namespace {

constexpr const applets::EnumTable* table(std::size_t position) { return &kCastrelEnumTables[position]; }

// Times in steps of 0.008 us: the period up to 2^18 - 1 steps, exposure up to
// 2^17 - 1; the shared prescale counts 24 ns (125 steps in 3 us). The
// compensation counter has 20 bits.
constexpr applets::LineTriggerConstants kLineTrigger{
    .onOff = table(enum_table::kOnOff),
    .outputPolarities = table(enum_table::kOutputPolarity),
    .inputSources = table(enum_table::kTriggerInputSource),
    .inputPolarities = table(enum_table::kTriggerInputPolarity),
    .encoderFilters = table(enum_table::kShaftEncoderFilter),
    .leadingSignals = table(enum_table::kLeadingSignal),
    .period = {0.512, 2097.144},
    .exposure = {0.512, 1048.568},
    .minimumDelay = 0.0,
    .debouncing = {0.008, 30.0},
    .prescaleSteps = 125.0,
    .prescaleMicroseconds = 3.0,
    .maxDownscale = 255,
    .maxCompensationCount = 0xFFFFF,
};

}  // namespace

applets::HandlerSet lineTriggerHandlers() { return applets::LineTriggerBinding<kLayout, kLineTrigger>::kBindings; }

}  // namespace velk::castrel
