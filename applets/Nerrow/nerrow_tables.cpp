// Nerrow's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "nerrow_tables.h"

#include "rows/board_rows.h"

namespace velk::nerrow {

namespace {

// The catalogue, in the order of the adds: the camera's port and image (the
// camera read as lines has no sensor height), the area trigger with the one
// camera's half, its buffer and image selector, the white balance and Bayer
// filter, its colour image path (the simulator's frequency of at least four
// parts) and the board's "Miscellaneous", whose debug output position ranges
// over the camera's image.
constexpr auto kInfoTree = Recipe::infoTree<4>(applets::board_rows::bayerTreeRows(enum_table::kBayerPhase));

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kNerrowEnumTables,
    .infoTree = kInfoTree,
});

static_assert(Recipe::fits(kTables, {.shadowFields = 103,
                                     .shadowStarts = 0,
                                     .keysStoredOnLoad = 83,
                                     .keysSetOnLoad = 73,
                                     .defaultsPerProcess = 74,
                                     .categories = 31,
                                     .nodes = 153}));

}  // namespace

const applets::AppletTables& nerrowTables() { return kTables; }

}  // namespace velk::nerrow
