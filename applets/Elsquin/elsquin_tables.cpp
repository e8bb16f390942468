// Elsquin's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the two camera passes bind them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "elsquin_tables.h"

#include <iterator>

#include "elsquin_cq_names.h"
#include "elsquin_tree.h"
#include "family_constants.h"
#include "line_scan_rows.h"

namespace velk::elsquin {

namespace {

using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

constexpr applets::AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = Parameters::kSdkParameters,
    .eventRows = applets::line_scan::kEventRows,
    .eventBinding = applets::line_scan::kEventBinding,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kElsquinEnumTables,
    .infoTree = kElsquinInfoTree,
    .parameters = Parameters::kParameters,
    .configKeys = kElsquinConfigKeys,
    .defaults = kElsquinDefaults,
    .shadowStarts = kElsquinShadowStarts,
    .sharedShadowIds = Parameters::kBoardShadowIds,
    // The simulator starts from one pixel per 8 ns tick.
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 1, .outputStage = false}),
};

static_assert(std::size(applets::line_scan::kEventRows) == kEventRowCount);
static_assert(std::size(kCqParameterNames) == kCqParameterCount);
static_assert(std::size(Parameters::kSdkParameters) == kSdkParameterCount);
static_assert(std::size(Parameters::kParameters) == kParameterCount);
static_assert(std::size(Parameters::kShadowFields) == kShadowFieldCount);
static_assert(std::size(kElsquinConfigKeys) == kConfigKeyCount);
static_assert(std::size(kElsquinShadowStarts) == kShadowStartCount);
static_assert(applets::registryTablesAreConsistent(kTables));
static_assert(applets::dispatchTablesAreConsistent(kTables));
static_assert(applets::shadowFieldsFitTables(kTables, Parameters::kShadowFields, kLayout.cameras));

constexpr std::size_t keysWhere(bool applets::ConfigKeyRow::* flag) {
    std::size_t count = 0;
    for (const applets::ConfigKeyRow& key : kElsquinConfigKeys) count += key.*flag ? 1 : 0;
    return count;
}
static_assert(keysWhere(&applets::ConfigKeyRow::storedOnLoad) == 106 && keysWhere(&applets::ConfigKeyRow::setOnLoad) == 94);

// 94 defaults for each process: one row per process where the two differ.
constexpr std::size_t defaultsOf(int process) {
    std::size_t count = 0;
    for (const applets::DefaultRow& row : kElsquinDefaults) {
        count += row.process == applets::kEveryProcessDefault || row.process == process ? 1 : 0;
    }
    return count;
}
static_assert(defaultsOf(0) == kDefaultCount && defaultsOf(1) == kDefaultCount);

}  // namespace

const applets::AppletTables& elsquinTables() { return kTables; }

}  // namespace velk::elsquin
