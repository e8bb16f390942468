// Castrel's debug and inject interface.
#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "debug_interface.h"

namespace velk::castrel {

namespace {

constexpr applets::DebugInterfaceConstants kDebug{
    .onOff = &kCastrelEnumTables[enum_table::kOnOff],
    .apply = &kCastrelEnumTables[enum_table::kApply],
    .writeFlags = &kCastrelEnumTables[enum_table::kDebugWriteFlag],
    // Castrel inserts only at a source whose operation mode it can read.
    .insertCheck = applets::DebugChoiceCheck::OperationModeReadable,
};

}  // namespace

applets::HandlerSet debugHandlers() { return applets::DebugInterfaceBinding<kLayout, kDebug>::kBindings; }

}  // namespace velk::castrel
