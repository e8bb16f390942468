// Dunmire's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the two camera passes bind them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "dunmire_tables.h"

#include <cstdint>
#include "area_trigger_tables.h"
#include "dunmire_cq_names.h"
#include "dunmire_tree.h"
#include "family_constants.h"

namespace velk::dunmire {

namespace {

using applets::PortProcess;
using AreaTrigger = applets::area_trigger::Module<kLayout.cameras>;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

constexpr applets::AppletTables kTables = AreaTrigger::appletTables<Parameters>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kDunmireEnumTables,
    .infoTree = kDunmireInfoTree,
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 1, .outputStage = false}),
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& dunmireTables() { return kTables; }

}  // namespace velk::dunmire
