#include "orvalin.h"

#include "orvalin_tables.h"

namespace velk::orvalin {

namespace {

using framework::AppletDefinition;
using framework::FgCqWrapperImpl;

FgCqWrapperImpl* create(const AppletDefinition& definition) { return new Orvalin(definition); }

// Built on first use, so that it never depends on the order of static initialisation.
const AppletDefinition& orvalinDefinition() {
    static const AppletDefinition instance{
        .name = "Orvalin",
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

Orvalin::Orvalin(const AppletDefinition& definition) : AppletBase(definition, orvalinTables()) {}

}  // namespace velk::orvalin

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    return velk::orvalin::orvalinDefinition();
}
