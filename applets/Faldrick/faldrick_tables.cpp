// Faldrick's tables as the shared machinery takes them: its one port and
// process, the SDK event names and the design events they stand for, the
// order in which they are bound, the design's start state, and the views of
// the parameter rows. Kept as data; the counts and the fit of the tables to
// each other are checked at compile time.
#include "faldrick_tables.h"

#include "family_constants.h"
#include "line_scan_rows.h"
#include "faldrick_cq_names.h"
#include "faldrick_tree.h"

namespace velk::faldrick {

namespace {

using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}};

constexpr applets::AppletTables kTables = applets::line_scan::appletTables<Parameters, kLayout.cameras>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kFaldrickEnumTables,
    .infoTree = kFaldrickInfoTree,
    // The simulator starts from four pixels per 8 ns tick.
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 4}),
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& faldrickTables() { return kTables; }

}  // namespace velk::faldrick
