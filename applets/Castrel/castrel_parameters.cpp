// The handlers of Castrel's identity and board-status parameters, and the
// whole of Castrel's tables as the shared machinery takes them: every
// family's handlers, the configuration keys, the defaults and the start
// values of the shadows.

#include "board_status.h"
#include "castrel_handlers.h"
#include "castrel_tables.h"

namespace velk::castrel {

applets::HandlerSet identityAndBoardStatusHandlers() {
    return applets::IdentityAndBoardStatus<kCqParameterNames, 2, 1>::kBindings;
}

const applets::AppletTables& castrelTables() {
    static const applets::HandlerSet handlerSets[] = {
        identityAndBoardStatusHandlers(), cameraPortHandlers(), lookupTableHandlers(),
        cameraSimulatorHandlers(),        debugHandlers(),      geometryHandlers(),
        imageTriggerHandlers(),           lineTriggerHandlers(), ioMappingHandlers(),
    };
    static const applets::AppletTables tables = [] {
        applets::AppletTables all = castrelRegistryTables();
        all.parameters = kCastrelParameters;
        all.handlerSets = handlerSets;
        all.configKeys = kCastrelConfigKeys;
        all.defaults = kCastrelDefaults;
        all.shadowStarts = kCastrelShadowStarts;
        all.sharedShadowIds = sharedShadowIds();
        all.computeConfigValue = &computeConfigValue;
        return all;
    }();
    return tables;
}

}  // namespace velk::castrel
