// Faldrick's tables as the shared machinery takes them: the line-scan
// recipe's (its port, events and design start) with its CQ names,
// enumerations and tree, and the views of the parameter rows. Kept as data;
// the sizes its description states and the fit of the tables to each other
// are checked at compile time.
#include "faldrick_tables.h"

#include "rows/board_rows.h"

namespace velk::faldrick {

namespace {

// The catalogue, in the order of the adds: the Camera Link port of a full
// camera; the digital I/O to the image selector, the line-scan applets', over
// the signals of one camera; the white balance; a colour image path whose
// tables are always in the pixel path; the board's "Miscellaneous", whose
// debug output position ranges over the camera's image.
constexpr auto kInfoTree = Recipe::infoTree(applets::board_rows::whiteBalanceTreeRows());

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kFaldrickEnumTables,
    .infoTree = kInfoTree,
});

static_assert(Recipe::fits(kTables, {.shadowFields = 121,
                                     .shadowStarts = 0,
                                     .keysStoredOnLoad = 108,
                                     .keysSetOnLoad = 96,
                                     .defaultsPerProcess = 96,
                                     .categories = 31,
                                     .nodes = 170}));

}  // namespace

const applets::AppletTables& faldrickTables() { return kTables; }

}  // namespace velk::faldrick
