// Oppalind's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "oppalind_tables.h"

#include "area_applet.h"
#include "oppalind_cq_names.h"
#include "oppalind_tree.h"

namespace velk::oppalind {

namespace {

using Recipe = applets::area_trigger::AreaApplet<kShape, kLayout, Parameters>;

constexpr auto kInfoTree = oppalindInfoTree();
static_assert(applets::infoTreeIsConsistent(kInfoTree, kEnumTableCount), "Oppalind's tree does not fit its tables");
static_assert(applets::infoTreeCounts(kInfoTree, 0) == applets::InfoTreeCounts{29, 147},
              "Oppalind's tree gives a process other than 29 categories and 147 nodes");

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kOppalindEnumTables,
    .infoTree = kInfoTree,
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras,
                                 {.shadowFields = 97, .shadowStarts = 0, .keysStoredOnLoad = 79,
                                  .keysSetOnLoad = 69, .defaultsPerProcess = 70}));

}  // namespace

const applets::AppletTables& oppalindTables() { return kTables; }

}  // namespace velk::oppalind
