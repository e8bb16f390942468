// Jarnwell's tables as the shared machinery takes them: the line-scan
// recipe's (its ports, events and design start) with its CQ names,
// enumerations and tree, and the views of the parameter rows. Kept as data;
// the sizes its description states and the fit of the tables to each other
// are checked at compile time.
#include "jarnwell_tables.h"


namespace velk::jarnwell {

namespace {

// The catalogue, in the order of the adds: the Camera Link port of a medium
// camera; the digital I/O to the image selector are the line-scan applets',
// over the signals of one camera; the image path after it a gray one whose
// table is always in the pixel path. "Miscellaneous" is the board's; the debug
// output position ranges over the camera's image.
constexpr auto kInfoTree = Recipe::infoTree();

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kJarnwellEnumTables,
    .infoTree = kInfoTree,
});

static_assert(Recipe::fits(kTables, {.shadowFields = 116,
                                     .shadowStarts = 0,
                                     .keysStoredOnLoad = 105,
                                     .keysSetOnLoad = 93,
                                     .defaultsPerProcess = 93,
                                     .categories = 30,
                                     .nodes = 164}));

}  // namespace

const applets::AppletTables& jarnwellTables() { return kTables; }

}  // namespace velk::jarnwell
