// Castrel's gray lookup table: per camera process one table of 4096 entries
// mapping 12-bit pixels to 16-bit values, and a switch that puts it into the
// pixel path.
#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "lookup_table.h"

namespace velk::castrel {

namespace {

constexpr applets::LookupTableConstants kLookupTable{
    .layout = applets::LutLayout::Gray,
    .inBits = 12,
    .outBits = 16,
    .types = &kCastrelEnumTables[enum_table::kLUTType],
    .onOff = &kCastrelEnumTables[enum_table::kOnOff],
    .switchable = true,
};

}  // namespace

applets::HandlerSet lookupTableHandlers() { return applets::LookupTableBinding<kLayout, kLookupTable>::kBindings; }

}  // namespace velk::castrel
