// Gorrant's tables as the shared machinery takes them: the line-scan
// recipe's (its ports, events and design start) with its CQ names,
// enumerations and tree, and the views of the parameter rows. Kept as data;
// the sizes its description states and the fit of the tables to each other
// are checked at compile time.
#include "gorrant_tables.h"


namespace velk::gorrant {

namespace {

// The catalogue, in the order of the adds: the Camera Link port of a medium
// camera; the digital I/O to the image selector are the line-scan applets',
// over the signals of one camera; the white balance; the colour image path
// after it, whose tables are always in the pixel path. "Miscellaneous" is the
// board's; the debug output position ranges over the camera's image.
constexpr auto kInfoTree = Recipe::infoTree(applets::board_rows::whiteBalanceTreeRows());

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kGorrantEnumTables,
    .infoTree = kInfoTree,
});

static_assert(Recipe::fits(kTables, {.shadowFields = 121,
                                     .shadowStarts = 0,
                                     .keysStoredOnLoad = 108,
                                     .keysSetOnLoad = 96,
                                     .defaultsPerProcess = 96,
                                     .categories = 31,
                                     .nodes = 169}));

}  // namespace

const applets::AppletTables& gorrantTables() { return kTables; }

}  // namespace velk::gorrant
