// Orvalin's debug and injection interface.
#include "debug_interface.h"
#include "orvalin_handlers.h"
#include "orvalin_tree.h"

namespace velk::orvalin {

namespace {

// The on/off, apply and write-flag choices are each a whole table of kOrvalinEnumTables, chosen by
// named position.
constexpr applets::DebugInterfaceConstants kDebug{
    .onOff = &kOrvalinEnumTables[enum_table::kOnOff],
    .apply = &kOrvalinEnumTables[enum_table::kApply],
    .writeFlags = &kOrvalinEnumTables[enum_table::kDebugWriteFlag],
};

}  // namespace

// Returns the debug binding's handlers over Orvalin's process layout.
applets::HandlerSet debugHandlers() { return applets::DebugInterfaceBinding<kLayout, kDebug>::kBindings; }

}  // namespace velk::orvalin
