// Orvalin's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "orvalin_tables.h"

#include "area_applet.h"
#include "orvalin_cq_names.h"
#include "orvalin_tree.h"

namespace velk::orvalin {

namespace {

using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

constexpr auto kInfoTree = orvalinInfoTree();
static_assert(applets::infoTreeIsConsistent(kInfoTree, kEnumTableCount), "Orvalin's tree does not fit its tables");
static_assert(applets::infoTreeCounts(kInfoTree, 0) == applets::InfoTreeCounts{31, 152} &&
                  applets::infoTreeCounts(kInfoTree, 1) == applets::InfoTreeCounts{31, 152},
              "Orvalin's tree gives a process other than 31 categories and 152 nodes");

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kOrvalinEnumTables,
    .infoTree = kInfoTree,
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras,
                                 {.shadowFields = 104, .shadowStarts = 0, .keysStoredOnLoad = 84,
                                  .keysSetOnLoad = 74, .defaultsPerProcess = 75}));

}  // namespace

const applets::AppletTables& orvalinTables() { return kTables; }

}  // namespace velk::orvalin
