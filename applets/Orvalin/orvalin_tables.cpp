// Orvalin's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the two camera passes bind them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "orvalin_tables.h"

#include <cstdint>
#include "area_trigger_tables.h"
#include "family_constants.h"
#include "orvalin_cq_names.h"
#include "orvalin_tree.h"

namespace velk::orvalin {

namespace {

using applets::PortProcess;
using AreaTrigger = applets::area_trigger::Module<kLayout.cameras>;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

constexpr applets::AppletTables kTables = AreaTrigger::appletTables<Parameters>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kOrvalinEnumTables,
    .infoTree = kOrvalinInfoTree,
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 4, .bayerInit = 2}),
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& orvalinTables() { return kTables; }

}  // namespace velk::orvalin
