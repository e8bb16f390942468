// Castrel's handlers of the camera simulator.
#include "castrel_handlers.h"

namespace velk::castrel {

applets::HandlerSet cameraSimulatorHandlers() { return {}; }

double computeConfigValue(applets::AppletBase&, int, std::int32_t) { throw std::int32_t{ErrNotSupported}; }

}  // namespace velk::castrel
