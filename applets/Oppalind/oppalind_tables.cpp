// Oppalind's tables as the shared machinery takes them: the port's process,
// the events of its area trigger module (area_trigger_tables.h), the
// design's start state, and the views of the parameter rows. Kept as data;
// the counts and the fit of the tables to each other are checked at compile
// time.
#include "oppalind_tables.h"

#include "area_trigger_tables.h"
#include "family_constants.h"
#include "oppalind_cq_names.h"
#include "oppalind_tree.h"

namespace velk::oppalind {

namespace {

using applets::PortProcess;
using AreaTrigger = applets::area_trigger::Module<kLayout.cameras>;

// The camera's image path in process 0, its trigger half and the board's
// inputs in process 1.
constexpr PortProcess kProcessOfPort[] = {{0, 0}};

constexpr applets::AppletTables kTables = AreaTrigger::appletTables<Parameters>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kOppalindEnumTables,
    .infoTree = kOppalindInfoTree,
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 8}),
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& oppalindTables() { return kTables; }

}  // namespace velk::oppalind
