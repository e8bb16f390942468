// Castrel's tables as the shared machinery takes them: the line-scan
// recipe's (its ports, events and design start) with its CQ names,
// enumerations and tree, and the views of the parameter rows. Kept as data;
// the sizes its description states and the fit of the tables to each other
// are checked at compile time.
#include "castrel_tables.h"


namespace velk::castrel {

namespace {

// The catalogue, in the order of the adds: both processes receive every row:
// the Camera Link port of a base camera; the digital I/O to the image selector,
// the line-scan applets'; the image path after it a gray one whose table the
// design can switch; the board's "Miscellaneous", whose debug output position
// ranges over the camera's image.
constexpr auto kInfoTree = Recipe::infoTree();

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kCastrelEnumTables,
    .infoTree = kInfoTree,
});

// FG_CC1_SOURCE has a row for each process.
static_assert(Recipe::fits(kTables, {.shadowFields = 117,
                                     .shadowStarts = 1,
                                     .keysStoredOnLoad = 106,
                                     .keysSetOnLoad = 94,
                                     .defaultsPerProcess = 94,
                                     .categories = 30,
                                     .nodes = 164}));

}  // namespace

const applets::AppletTables& castrelTables() { return kTables; }

}  // namespace velk::castrel
