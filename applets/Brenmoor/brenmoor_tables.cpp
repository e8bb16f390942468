// Brenmoor's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "brenmoor_tables.h"

#include "area_applet.h"
#include "brenmoor_cq_names.h"
#include "brenmoor_tree.h"

namespace velk::brenmoor {

namespace {

using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

constexpr auto kInfoTree = brenmoorInfoTree();
static_assert(applets::infoTreeIsConsistent(kInfoTree, kEnumTableCount), "Brenmoor's tree does not fit its tables");
static_assert(applets::infoTreeCounts(kInfoTree, 0) == applets::InfoTreeCounts{29, 147} &&
                  applets::infoTreeCounts(kInfoTree, 1) == applets::InfoTreeCounts{29, 147},
              "Brenmoor's tree gives a process other than 29 categories and 147 nodes");

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kBrenmoorEnumTables,
    .infoTree = kInfoTree,
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras,
                                 {.shadowFields = 99, .shadowStarts = 0, .keysStoredOnLoad = 81,
                                  .keysSetOnLoad = 71, .defaultsPerProcess = 72}));

}  // namespace

const applets::AppletTables& brenmoorTables() { return kTables; }

}  // namespace velk::brenmoor
