#include "castrel.h"

#include "castrel_tables.h"

namespace velk::castrel {

namespace {

using framework::AppletDefinition;
using framework::FgCqWrapperImpl;

FgCqWrapperImpl* create(const AppletDefinition& definition) { return new Castrel(definition); }

// Built on first use, so that it never depends on the order of static initialisation.
const AppletDefinition& castrelDefinition() {
    static const AppletDefinition instance{
        .name = "Castrel",
        .vendorName = "Norvanta GmbH",
        .version = "0.3",
        .loadAppletId = 0,
        .portCount = 2,
        .cqParameterCount = kCqParameterCount,
        .shadowFields = shadowFields(),
        .create = &create,
        .info = &info,
    };
    return instance;
}

}  // namespace

Castrel::Castrel(const AppletDefinition& definition) : AppletBase(definition, castrelTables()) {}

}  // namespace velk::castrel

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    return velk::castrel::castrelDefinition();
}
