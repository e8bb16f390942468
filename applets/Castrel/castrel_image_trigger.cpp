// Castrel's image trigger, flash and software trigger: its enumerations and
// limits, bound for both cameras.
#include <cstddef>

#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "image_trigger.h"

namespace velk::castrel {

namespace {

constexpr const applets::EnumTable* table(std::size_t position) { return &kCastrelEnumTables[position]; }

// The general-purpose and front inputs and the software trigger, last in
// the table; gate and flash delays count 16-bit lines.
constexpr applets::ImageTriggerConstants kImageTrigger{
    .onOff = table(enum_table::kOnOff),
    .sources = table(enum_table::kImageTriggerSource),
    .inputPolarities = table(enum_table::kTriggerInputPolarity),
    .outputPolarities = table(enum_table::kOutputPolarity),
    .apply = table(enum_table::kApply),
    .debouncing = {0.008, 30.0},
    .maxGateDelay = 65535,
    .maxFlashDelay = 65535,
};

}  // namespace

applets::HandlerSet imageTriggerHandlers() {
    return applets::ImageTriggerBinding<kLayout, kImageTrigger>::kBindings;
}

}  // namespace velk::castrel
