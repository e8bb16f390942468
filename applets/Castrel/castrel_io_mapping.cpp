// Castrel's handlers of the output mapping, signal analyzers and custom signal events.
#include "castrel_handlers.h"

namespace velk::castrel {

applets::HandlerSet ioMappingHandlers() { return {}; }

}  // namespace velk::castrel
