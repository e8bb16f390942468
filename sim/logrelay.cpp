// logrelay, the logging dispatcher: exports its descriptor, whose functions
// forward to the dispatcher state in velk_sim.
#include "backend.h"

namespace {

int32_t registerLogging(void* singleton, LogrelayGoneFn onGone, LogrelayLevelChangedFn onLevelChanged,
                        LogrelayGetLoggerFn* getLoggerSlot, LogrelayLogFn* logSlot) {
    return velk_sim_logrelay_backend()->registerLogging(singleton, onGone, onLevelChanged, getLoggerSlot, logSlot);
}

int32_t unregisterLogging(void* singleton) {
    return velk_sim_logrelay_backend()->unregisterLogging(singleton);
}

}  // namespace

extern "C" {
VELK_SIM_API LoggingDispatcherDescriptor logging_dispatcher_descriptor = {
    registerLogging, unregisterLogging};
}
