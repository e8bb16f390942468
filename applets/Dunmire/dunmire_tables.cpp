// Dunmire's tables as the shared machinery takes them: the area recipe's
// (its ports, the trigger module's events and output start codes, the design
// start) with its CQ names, enumerations and tree, and the views of the
// parameter rows. Kept as data; the sizes its description states and the fit
// of the tables to each other are checked at compile time.
#include "dunmire_tables.h"


namespace velk::dunmire {

namespace {

// The catalogue, in the order of the adds: each camera's port and image, the
// area trigger with a half for each camera, the buffer and image selector, the
// white balance, the colour image path, whose components pass as they come, and
// the board's "Miscellaneous", whose debug output position ranges over the
// camera's image.
constexpr auto kInfoTree = Recipe::infoTree(applets::board_rows::whiteBalanceTreeRows());

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kDunmireEnumTables,
    .infoTree = kInfoTree,
});

static_assert(Recipe::fits(kTables, {.shadowFields = 101,
                                     .shadowStarts = 0,
                                     .keysStoredOnLoad = 81,
                                     .keysSetOnLoad = 71,
                                     .defaultsPerProcess = 72,
                                     .categories = 30,
                                     .nodes = 149}));

}  // namespace

const applets::AppletTables& dunmireTables() { return kTables; }

}  // namespace velk::dunmire
