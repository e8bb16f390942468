// Castrel's handlers of the image trigger, flash and software trigger.
#include "castrel_handlers.h"

namespace velk::castrel {

applets::HandlerSet imageTriggerHandlers() { return {}; }

}  // namespace velk::castrel
