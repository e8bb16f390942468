// Orvalin's handlers of the camera simulator.
#include "orvalin_handlers.h"

namespace velk::orvalin {

applets::HandlerSet cameraSimulatorHandlers() { return {}; }

double computeConfigValue(applets::AppletBase&, int, std::int32_t) { throw std::int32_t{ErrNotSupported}; }

}  // namespace velk::orvalin
