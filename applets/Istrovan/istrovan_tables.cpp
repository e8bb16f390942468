// Istrovan's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "istrovan_tables.h"

#include "rows/board_rows.h"

namespace velk::istrovan {

namespace {

// The catalogue, in the order of the adds: the camera's port and image, the
// area trigger with the one camera's half, its buffer and image selector, the
// white balance, its colour image path and the board's "Miscellaneous", whose
// debug output position ranges over the camera's image.
constexpr auto kInfoTree = Recipe::infoTree(applets::board_rows::whiteBalanceTreeRows());

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kIstrovanEnumTables,
    .infoTree = kInfoTree,
});

static_assert(Recipe::fits(kTables, {.shadowFields = 103,
                                     .shadowStarts = 0,
                                     .keysStoredOnLoad = 83,
                                     .keysSetOnLoad = 73,
                                     .defaultsPerProcess = 73,
                                     .categories = 30,
                                     .nodes = 152}));

}  // namespace

const applets::AppletTables& istrovanTables() { return kTables; }

}  // namespace velk::istrovan
