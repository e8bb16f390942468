// Orvalin's handlers of the trigger input, input statistics and trigger outputs.
#include "orvalin_handlers.h"

namespace velk::orvalin {

applets::HandlerSet triggerInputOutputHandlers() { return {}; }

}  // namespace velk::orvalin
