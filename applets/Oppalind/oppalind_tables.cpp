// Oppalind's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "oppalind_tables.h"


namespace velk::oppalind {

namespace {

// The catalogue, in the order of the adds: the camera's port and image (the
// camera read as lines has no sensor height), the area trigger with the one
// camera's half, its buffer and image selector, its gray image path and the
// board's "Miscellaneous", whose debug output position ranges over the camera's
// image.
constexpr auto kInfoTree = Recipe::infoTree();

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kOppalindEnumTables,
    .infoTree = kInfoTree,
});

static_assert(Recipe::fits(kTables, {.shadowFields = 97,
                                     .shadowStarts = 0,
                                     .keysStoredOnLoad = 79,
                                     .keysSetOnLoad = 69,
                                     .defaultsPerProcess = 70,
                                     .categories = 29,
                                     .nodes = 147}));

}  // namespace

const applets::AppletTables& oppalindTables() { return kTables; }

}  // namespace velk::oppalind
