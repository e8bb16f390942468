// Castrel's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the two camera passes bind them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "castrel_tables.h"

#include <iterator>

#include "castrel_cq_names.h"
#include "castrel_tree.h"
#include "line_scan_rows.h"

namespace velk::castrel {

namespace {

using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

constexpr applets::AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = Parameters::kSdkParameters,
    .eventRows = applets::line_scan::kEventRows,
    .eventBinding = applets::line_scan::kEventBinding,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kCastrelEnumTables,
    .infoTree = kCastrelInfoTree,
    .parameters = Parameters::kParameters,
    .configKeys = kCastrelConfigKeys,
    .defaults = kCastrelDefaults,
    .shadowStarts = kCastrelShadowStarts,
    .sharedShadowIds = Parameters::kBoardShadowIds,
    // The simulator starts at 1024 pixels per line with no gaps at 10 frames
    // per second, from a pixel clock of 375 MHz (3 pixels per 8 ns tick),
    // which is also the highest pixel frequency the tree offers.
    .designStart = {.camSimWidth = 1024,
                    .camSimLineGap = 0,
                    .camSimHeight = 1024,
                    .camSimFrameGap = 0,
                    .camSimPixelClockHz = 375000000.0,
                    .camSimRequestedRate = 10.0,
                    .bayerInit = 0,
                    .pixelFrequencyId = applets::sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                    .pixelFrequencyMax = 375.0},
};

static_assert(std::size(applets::line_scan::kEventRows) == kEventRowCount);
static_assert(std::size(kCqParameterNames) == kCqParameterCount);
static_assert(std::size(Parameters::kSdkParameters) == kSdkParameterCount);
static_assert(std::size(Parameters::kParameters) == kParameterCount);
static_assert(std::size(Parameters::kShadowFields) == kShadowFieldCount);
static_assert(std::size(kCastrelConfigKeys) == kConfigKeyCount);
static_assert(std::size(kCastrelShadowStarts) == kShadowStartCount);
static_assert(applets::registryTablesAreConsistent(kTables));
static_assert(applets::dispatchTablesAreConsistent(kTables));
static_assert(applets::shadowFieldsFitTables(kTables, Parameters::kShadowFields, kLayout.cameras));

constexpr std::size_t keysWhere(bool applets::ConfigKeyRow::* flag) {
    std::size_t count = 0;
    for (const applets::ConfigKeyRow& key : kCastrelConfigKeys) count += key.*flag ? 1 : 0;
    return count;
}
static_assert(keysWhere(&applets::ConfigKeyRow::storedOnLoad) == 106 && keysWhere(&applets::ConfigKeyRow::setOnLoad) == 94);

// 94 defaults for each process: one row per process where the two differ.
constexpr std::size_t defaultsOf(int process) {
    std::size_t count = 0;
    for (const applets::DefaultRow& row : kCastrelDefaults) {
        count += row.process == applets::kEveryProcessDefault || row.process == process ? 1 : 0;
    }
    return count;
}
static_assert(defaultsOf(0) == kDefaultCount && defaultsOf(1) == kDefaultCount);

}  // namespace

const applets::AppletTables& castrelTables() { return kTables; }

}  // namespace velk::castrel
