// Orvalin's handlers of the pulse-form generators, area trigger mode machine and software trigger.
#include "orvalin_handlers.h"

namespace velk::orvalin {

applets::HandlerSet triggerGeneratorHandlers() { return {}; }

void idleTriggerGenerators(applets::AppletBase&, int) {}

}  // namespace velk::orvalin
