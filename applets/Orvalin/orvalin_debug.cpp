// Orvalin's handlers of the debug and injection interface.
#include "orvalin_handlers.h"

namespace velk::orvalin {

applets::HandlerSet debugHandlers() { return {}; }

}  // namespace velk::orvalin
