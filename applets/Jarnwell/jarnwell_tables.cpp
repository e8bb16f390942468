// Jarnwell's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the camera pass binds them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "jarnwell_tables.h"

#include "family_constants.h"
#include "jarnwell_cq_names.h"
#include "jarnwell_tree.h"
#include "line_scan_rows.h"

namespace velk::jarnwell {

namespace {

using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}};

constexpr applets::AppletTables kTables = applets::line_scan::appletTables<Parameters, kLayout.cameras>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kJarnwellEnumTables,
    .infoTree = kJarnwellInfoTree,
    // The simulator starts from four pixels per 8 ns tick.
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 4}),
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& jarnwellTables() { return kTables; }

}  // namespace velk::jarnwell
