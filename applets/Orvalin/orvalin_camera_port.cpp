// Orvalin's handlers of the camera port, output format and camera status.
#include "orvalin_handlers.h"

namespace velk::orvalin {

applets::HandlerSet cameraPortHandlers() { return {}; }

}  // namespace velk::orvalin
