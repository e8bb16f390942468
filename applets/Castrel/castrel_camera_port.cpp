// Castrel's handlers of the camera format, camera port, image selector, camera status and output format.
#include "castrel_handlers.h"

namespace velk::castrel {

applets::HandlerSet cameraPortHandlers() { return {}; }

}  // namespace velk::castrel
