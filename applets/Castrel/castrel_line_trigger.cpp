// Castrel's handlers of the line trigger, ExSync and shaft encoder.
#include "castrel_handlers.h"

namespace velk::castrel {

applets::HandlerSet lineTriggerHandlers() { return {}; }

}  // namespace velk::castrel
