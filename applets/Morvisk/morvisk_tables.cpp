// Morvisk's tables as the shared machinery takes them: the line-scan
// recipe's (its port, events and design start) with its CQ names,
// enumerations and tree, and the views of the parameter rows. Kept as data;
// the sizes its description states and the fit of the tables to each other
// are checked at compile time.
#include "morvisk_tables.h"


namespace velk::morvisk {

namespace {

constexpr auto kInfoTree = Recipe::infoTreeUpTo(applets::line_scan::kLineTrigger.exposure.maximum);

constexpr applets::AppletTables kTables = Recipe::tables({
    .cqParameterNames = kCqParameterNames,
    .enumTables = kMorviskEnumTables,
    .infoTree = kInfoTree,
});

static_assert(Recipe::fits(kTables, {.shadowFields = 116,
                                     .shadowStarts = 0,
                                     .keysStoredOnLoad = 105,
                                     .keysSetOnLoad = 93,
                                     .defaultsPerProcess = 93,
                                     .categories = 30,
                                     .nodes = 165}));

}  // namespace

const applets::AppletTables& morviskTables() { return kTables; }

}  // namespace velk::morvisk
