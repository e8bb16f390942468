// Orvalin's handlers of the lookup tables and processing curve.
#include "orvalin_handlers.h"

namespace velk::orvalin {

applets::HandlerSet lookupTableHandlers() { return {}; }

}  // namespace velk::orvalin
