// Jarnwell's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the camera pass binds them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "jarnwell_tables.h"

#include <iterator>

#include "family_constants.h"
#include "jarnwell_cq_names.h"
#include "jarnwell_tree.h"
#include "line_scan_rows.h"

namespace velk::jarnwell {

namespace {

using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}};

constexpr applets::AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = Parameters::kSdkParameters,
    // The line-scan applets' events, for one camera.
    .eventRows = applets::line_scan::kOneCameraEventRows,
    .eventBinding = applets::line_scan::kOneCameraEventBinding,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kJarnwellEnumTables,
    .infoTree = kJarnwellInfoTree,
    .parameters = Parameters::kParameters,
    .configKeys = kJarnwellConfigKeys,
    .defaults = kJarnwellDefaults,
    .shadowStarts = kJarnwellShadowStarts,
    .sharedShadowIds = Parameters::kBoardShadowIds,
    // The simulator starts from four pixels per 8 ns tick.
    .designStart = applets::family_constants::designStart({.pixelsPerClock = 4}),
};

static_assert(std::size(applets::line_scan::kOneCameraEventRows) == kEventRowCount);
static_assert(std::size(kCqParameterNames) == kCqParameterCount);
static_assert(std::size(Parameters::kSdkParameters) == kSdkParameterCount);
static_assert(std::size(Parameters::kParameters) == kParameterCount);
static_assert(std::size(Parameters::kShadowFields) == kShadowFieldCount);
static_assert(std::size(kJarnwellConfigKeys) == kConfigKeyCount);
static_assert(std::size(kJarnwellShadowStarts) == kShadowStartCount);
static_assert(applets::registryTablesAreConsistent(kTables));
static_assert(applets::dispatchTablesAreConsistent(kTables));
static_assert(applets::shadowFieldsFitTables(kTables, Parameters::kShadowFields, kLayout.cameras));

constexpr std::size_t keysWhere(bool applets::ConfigKeyRow::* flag) {
    std::size_t count = 0;
    for (const applets::ConfigKeyRow& key : kJarnwellConfigKeys) count += key.*flag ? 1 : 0;
    return count;
}
static_assert(keysWhere(&applets::ConfigKeyRow::storedOnLoad) == 105 && keysWhere(&applets::ConfigKeyRow::setOnLoad) == 93);

static_assert(std::size(kJarnwellDefaults) == kDefaultCount);

}  // namespace

const applets::AppletTables& jarnwellTables() { return kTables; }

}  // namespace velk::jarnwell
