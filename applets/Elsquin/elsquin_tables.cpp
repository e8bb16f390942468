// Elsquin's tables as the shared machinery takes them: the line-scan
// recipe's (its ports, events and design start) with its CQ names,
// enumerations and tree, and the views of the parameter rows. Kept as data;
// the sizes its description states and the fit of the tables to each other
// are checked at compile time.
#include "elsquin_tables.h"


namespace velk::elsquin {

namespace {

// The catalogue, in the order of the adds: both processes receive every row:
// the Camera Link port of an RGB camera; the digital I/O to the image selector,
// the line-scan applets'; the white balance; the colour image path after it,
// without alignment; the board's "Miscellaneous", whose debug output position
// ranges over the camera's image.
constexpr auto kInfoTree = Recipe::infoTree(applets::board_rows::whiteBalanceTreeRows());

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kElsquinEnumTables,
    .infoTree = kInfoTree,
});

// FG_CC1_SOURCE has a row for each process.
static_assert(Recipe::fits(kTables, {.shadowFields = 119,
                                     .shadowStarts = 1,
                                     .keysStoredOnLoad = 106,
                                     .keysSetOnLoad = 94,
                                     .defaultsPerProcess = 94,
                                     .categories = 31,
                                     .nodes = 166}));

}  // namespace

const applets::AppletTables& elsquinTables() { return kTables; }

}  // namespace velk::elsquin
