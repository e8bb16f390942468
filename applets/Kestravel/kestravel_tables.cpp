// Kestravel's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "kestravel_tables.h"

#include "area_applet.h"
#include "kestravel_cq_names.h"
#include "kestravel_tree.h"

namespace velk::kestravel {

namespace {

using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

constexpr auto kInfoTree = kestravelInfoTree();
static_assert(applets::infoTreeIsConsistent(kInfoTree, kEnumTableCount), "Kestravel's tree does not fit its tables");
static_assert(applets::infoTreeCounts(kInfoTree, 0) == applets::InfoTreeCounts{29, 147},
              "Kestravel's tree gives a process other than 29 categories and 147 nodes");

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kKestravelEnumTables,
    .infoTree = kInfoTree,
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras,
                                 {.shadowFields = 98, .shadowStarts = 0, .keysStoredOnLoad = 80,
                                  .keysSetOnLoad = 70, .defaultsPerProcess = 71}));

}  // namespace

const applets::AppletTables& kestravelTables() { return kTables; }

}  // namespace velk::kestravel
