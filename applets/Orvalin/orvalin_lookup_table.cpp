// Orvalin's lookup tables: three colour tables of 4096 12-bit entries per
// camera process.
#include "lookup_table.h"
#include "orvalin_handlers.h"
#include "orvalin_tree.h"

namespace velk::orvalin {

namespace {

constexpr applets::LookupTableConstants kLookupTables{
    .layout = applets::LutLayout::Colour,
    .inBits = 12,
    .outBits = 12,
    .types = &kOrvalinEnumTables[enum_table::kLUTType],
    .onOff = &kOrvalinEnumTables[enum_table::kOnOff],
};

}  // namespace

applets::HandlerSet lookupTableHandlers() { return applets::LookupTableBinding<kLayout, kLookupTables>::kBindings; }

}  // namespace velk::orvalin
