// Hollisk's tables as the shared machinery takes them: the port's
// process, the events of its area trigger module (area_trigger_tables.h),
// the design's start state, and the views of the parameter rows. Kept as
// data; the counts and the fit of the tables to each other are checked at
// compile time.
#include "hollisk_tables.h"

#include "area_trigger_tables.h"
#include "family_constants.h"
#include "hollisk_cq_names.h"
#include "hollisk_tree.h"

namespace velk::hollisk {

namespace {

using applets::PortProcess;
using AreaTrigger = applets::area_trigger::Module<kLayout.cameras>;

constexpr PortProcess kProcessOfPort[] = {{0, 0}};

constexpr applets::AppletTables kTables = AreaTrigger::appletTables<Parameters>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kHolliskEnumTables,
    .infoTree = kHolliskInfoTree,
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 4, .bayerInit = 2}),
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& holliskTables() { return kTables; }

}  // namespace velk::hollisk
