// The library's entry: Orvalin's definition for the framework, whose
// instances are AppletBase over Orvalin's tables with every handler family
// bound to its dispatch rows.
#include "orvalin.h"

#include "board_status.h"
#include "orvalin_handlers.h"
#include "orvalin_tables.h"

namespace velk::orvalin {

namespace {

// Version 2, revision 1.
using IdentityBinding = applets::IdentityAndBoardStatus<kLayout, 2, 1>;

// The bindings that are constants here fit the dispatch rows; the families
// bound in files of their own are checked against them when an instance is
// made.
constexpr applets::HandlerSet kConstantBindings[] = {IdentityBinding::kBindings};
static_assert(applets::handlersFitRows(Parameters::kParameters, kConstantBindings));

const applets::HandlerSet kHandlerSets[] = {
    identityAndBoardStatusHandlers(), cameraPortHandlers(),  imageGeometryHandlers(),
    cameraSimulatorHandlers(),        lookupTableHandlers(), triggerInputOutputHandlers(),
    triggerGeneratorHandlers(),       debugHandlers(),
};
constexpr applets::AppletHandlers kHandlers{kHandlerSets, &idleTriggerGenerators, &computeConfigValue};

constexpr framework::AppletDefinition kDefinition{
    .name = "Orvalin",
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = kCqParameterCount,
    .shadowFields = shadowFields(),
    .create = &applets::createApplet<&orvalinTables, kHandlers>,
    .info = &info,
};

}  // namespace

applets::HandlerSet identityAndBoardStatusHandlers() { return IdentityBinding::kBindings; }

}  // namespace velk::orvalin

const velk::framework::AppletDefinition& velk::framework::appletDefinition() { return velk::orvalin::kDefinition; }
