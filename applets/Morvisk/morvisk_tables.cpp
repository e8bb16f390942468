// Morvisk's tables as the shared machinery takes them: its one port and
// process, the SDK event names and the design events they stand for, the
// order in which they are bound, the design's start state, and the views of
// the parameter rows. Kept as data; the counts and the fit of the tables to
// each other are checked at compile time.
#include "morvisk_tables.h"

#include "family_constants.h"
#include "line_scan_rows.h"
#include "morvisk_cq_names.h"
#include "morvisk_tree.h"

namespace velk::morvisk {

namespace {

using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}};

constexpr applets::AppletTables kTables = applets::line_scan::appletTables<Parameters, kLayout.cameras>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kMorviskEnumTables,
    .infoTree = kMorviskInfoTree,
    // The simulator starts from eight pixels per 8 ns tick.
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 8}),
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& morviskTables() { return kTables; }

}  // namespace velk::morvisk
