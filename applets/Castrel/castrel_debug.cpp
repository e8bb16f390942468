// Castrel's handlers of the debug and inject interface.
#include "castrel_handlers.h"

namespace velk::castrel {

applets::HandlerSet debugHandlers() { return {}; }

}  // namespace velk::castrel
