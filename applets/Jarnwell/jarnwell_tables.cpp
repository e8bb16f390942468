// Jarnwell's tables as the shared machinery takes them: the line-scan
// recipe's (its ports, events and design start) with its CQ names,
// enumerations and tree, and the views of the parameter rows. Kept as data;
// the sizes its description states and the fit of the tables to each other
// are checked at compile time.
#include "jarnwell_tables.h"

#include "line_scan_applet.h"
#include "jarnwell_cq_names.h"
#include "jarnwell_tree.h"

namespace velk::jarnwell {

namespace {

using Recipe = applets::line_scan::LineScanApplet<kShape, kLayout, Parameters>;

constexpr auto kInfoTree = jarnwellInfoTree();
static_assert(applets::infoTreeIsConsistent(kInfoTree, kEnumTableCount), "Jarnwell's tree does not fit its tables");
static_assert(applets::infoTreeCounts(kInfoTree, 0) == applets::InfoTreeCounts{30, 164},
              "Jarnwell's tree has other than 30 categories and 164 nodes");

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kJarnwellEnumTables,
    .infoTree = kInfoTree,
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras,
                                 {.shadowFields = 116, .shadowStarts = 0, .keysStoredOnLoad = 105,
                                  .keysSetOnLoad = 93, .defaultsPerProcess = 93}));

}  // namespace

const applets::AppletTables& jarnwellTables() { return kTables; }

}  // namespace velk::jarnwell
