// Elsquin's tables as the shared machinery takes them: the line-scan
// recipe's (its ports, events and design start) with its CQ names,
// enumerations and tree, and the views of the parameter rows. Kept as data;
// the sizes its description states and the fit of the tables to each other
// are checked at compile time.
#include "elsquin_tables.h"

#include "line_scan_applet.h"
#include "elsquin_cq_names.h"
#include "elsquin_tree.h"

namespace velk::elsquin {

namespace {

using Recipe = applets::line_scan::LineScanApplet<kShape, kLayout, Parameters>;

constexpr auto kInfoTree = elsquinInfoTree();
static_assert(applets::infoTreeIsConsistent(kInfoTree, kEnumTableCount), "Elsquin's tree does not fit its tables");
static_assert(applets::infoTreeCounts(kInfoTree, 0) == applets::InfoTreeCounts{31, 166},
              "Elsquin's tree has other than 31 categories and 166 nodes");

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kElsquinEnumTables,
    .infoTree = kInfoTree,
});

// FG_CC1_SOURCE has a row for each process.
static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras,
                                 {.shadowFields = 119, .shadowStarts = 1, .keysStoredOnLoad = 106,
                                  .keysSetOnLoad = 94, .defaultsPerProcess = 94}));

}  // namespace

const applets::AppletTables& elsquinTables() { return kTables; }

}  // namespace velk::elsquin
