// Brenmoor's tables as the shared machinery takes them: the ports'
// processes, the events of its area trigger module (area_trigger_tables.h), the
// design's start state, and the views of the parameter rows. Kept as data;
// the counts and the fit of the tables to each other are checked at compile
// time.
#include "brenmoor_tables.h"

#include "area_trigger_tables.h"
#include "brenmoor_cq_names.h"
#include "brenmoor_tree.h"
#include "family_constants.h"

namespace velk::brenmoor {

namespace {

using applets::PortProcess;
using AreaTrigger = applets::area_trigger::Module<kLayout.cameras>;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

constexpr applets::AppletTables kTables = AreaTrigger::appletTables<Parameters>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kBrenmoorEnumTables,
    .infoTree = kBrenmoorInfoTree,
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 4}),
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& brenmoorTables() { return kTables; }

}  // namespace velk::brenmoor
