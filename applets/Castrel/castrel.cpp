// The library's entry: Castrel's definition for the framework, whose
// instances are AppletBase over Castrel's tables with every handler family
// bound to its dispatch rows.
#include "castrel.h"

#include "board_status.h"
#include "castrel_handlers.h"
#include "castrel_tables.h"

namespace velk::castrel {

namespace {

// Version 2, revision 1.
using IdentityBinding = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// The bindings that are constants here fit the dispatch rows; the families
// bound in files of their own are checked against them when an instance is
// made.
constexpr applets::HandlerSet kConstantBindings[] = {IdentityBinding::kBindings};
static_assert(applets::handlersFitRows(Parameters::kParameters, kConstantBindings));

const applets::HandlerSet kHandlerSets[] = {
    identityAndBoardStatusHandlers(), cameraPortHandlers(), lookupTableHandlers(),
    cameraSimulatorHandlers(),        debugHandlers(),      geometryHandlers(),
    imageTriggerHandlers(),           lineTriggerHandlers(), ioMappingHandlers(),
};
constexpr applets::AppletHandlers kHandlers{kHandlerSets, nullptr, &computeConfigValue};

constexpr framework::AppletDefinition kDefinition{
    .name = "Castrel",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kCqParameterCount,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&castrelTables, kHandlers>,
    .info = &info,
};

}  // namespace

applets::HandlerSet identityAndBoardStatusHandlers() { return IdentityBinding::kBindings; }

}  // namespace velk::castrel

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::castrel::kDefinition; }
