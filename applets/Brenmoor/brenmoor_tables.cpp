// Brenmoor's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "brenmoor_tables.h"


namespace velk::brenmoor {

namespace {

// The catalogue, in the order of the adds: each camera's port and image, the
// area trigger with a half for each camera, the buffer and image selector, a
// gray image path and the board's "Miscellaneous", whose debug output position
// ranges over the camera's image.
constexpr auto kInfoTree = Recipe::infoTree();

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kBrenmoorEnumTables,
    .infoTree = kInfoTree,
});

static_assert(Recipe::fits(kTables, {.shadowFields = 99,
                                     .shadowStarts = 0,
                                     .keysStoredOnLoad = 81,
                                     .keysSetOnLoad = 71,
                                     .defaultsPerProcess = 72,
                                     .categories = 29,
                                     .nodes = 147}));

}  // namespace

const applets::AppletTables& brenmoorTables() { return kTables; }

}  // namespace velk::brenmoor
