// Castrel's handlers of the camera format, tap geometry and region of interest.
#include "castrel_handlers.h"

namespace velk::castrel {

applets::HandlerSet geometryHandlers() { return {}; }

}  // namespace velk::castrel
