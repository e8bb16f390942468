// Orvalin's handlers of the tap geometry, sensor size, region of interest and Bayer stage.
#include "orvalin_handlers.h"

namespace velk::orvalin {

applets::HandlerSet imageGeometryHandlers() { return {}; }

}  // namespace velk::orvalin
