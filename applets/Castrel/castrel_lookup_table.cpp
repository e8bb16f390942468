// Castrel's handlers of the gray lookup table.
#include "castrel_handlers.h"

namespace velk::castrel {

applets::HandlerSet lookupTableHandlers() { return {}; }

}  // namespace velk::castrel
