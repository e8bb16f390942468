// Elsquin's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the two camera passes bind them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "elsquin_tables.h"

#include "elsquin_cq_names.h"
#include "elsquin_tree.h"
#include "family_constants.h"
#include "line_scan_rows.h"

namespace velk::elsquin {

namespace {

using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

constexpr applets::AppletTables kTables = applets::line_scan::appletTables<Parameters, kLayout.cameras>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kElsquinEnumTables,
    .infoTree = kElsquinInfoTree,
    // The simulator starts from one pixel per 8 ns tick.
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 1, .outputStage = false}),
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& elsquinTables() { return kTables; }

}  // namespace velk::elsquin
