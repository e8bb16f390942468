// Dunmire's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "dunmire_tables.h"

#include "area_applet.h"
#include "dunmire_cq_names.h"
#include "dunmire_tree.h"

namespace velk::dunmire {

namespace {

using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

constexpr auto kInfoTree = dunmireInfoTree();
static_assert(applets::infoTreeIsConsistent(kInfoTree, kEnumTableCount), "Dunmire's tree does not fit its tables");
static_assert(applets::infoTreeCounts(kInfoTree, 0) == applets::InfoTreeCounts{30, 149} &&
                  applets::infoTreeCounts(kInfoTree, 1) == applets::InfoTreeCounts{30, 149},
              "Dunmire's tree gives a process other than 30 categories and 149 nodes");

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kDunmireEnumTables,
    .infoTree = kInfoTree,
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras,
                                 {.shadowFields = 101, .shadowStarts = 0, .keysStoredOnLoad = 81,
                                  .keysSetOnLoad = 71, .defaultsPerProcess = 72}));

}  // namespace

const applets::AppletTables& dunmireTables() { return kTables; }

}  // namespace velk::dunmire
