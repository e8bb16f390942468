// Orvalin's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the two camera passes bind them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "orvalin_tables.h"

#include <cstdint>
#include <iterator>

#include "area_trigger_tables.h"
#include "orvalin_cq_names.h"
#include "orvalin_tree.h"

namespace velk::orvalin {

namespace {

using applets::PortProcess;
using AreaTrigger = applets::area_trigger::Module<kLayout.cameras>;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

constexpr applets::AppletTables kTables{
    .processOfPort = kProcessOfPort,
    .sdkParameters = Parameters::kSdkParameters,
    .eventRows = AreaTrigger::kEventRows,
    .eventBinding = AreaTrigger::kEventBinding,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kOrvalinEnumTables,
    .infoTree = kOrvalinInfoTree,
    .parameters = Parameters::kParameters,
    .configKeys = Parameters::kConfigKeys,
    .defaults = Parameters::kDefaults,
    .shadowStarts = Parameters::kShadowStarts,
    .sharedShadowIds = Parameters::kBoardShadowIds,
    // The simulator starts at 1024 x 1024 pixels with no gaps at 10 frames
    // per second; the pixel clock and the highest pixel frequency offered
    // are the largest doubles below 500 MHz.
    .designStart = {.camSimWidth = 1024,
                    .camSimLineGap = 0,
                    .camSimHeight = 1024,
                    .camSimFrameGap = 0,
                    .camSimPixelClockHz = 499999999.99999994,
                    .camSimRequestedRate = 10.0,
                    .bayerInit = 2,
                    .pixelFrequencyId = applets::sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                    .pixelFrequencyMax = 499.99999999999994},
    .outputSelectStart = AreaTrigger::kOutputSelectStart,
};

static_assert(std::size(AreaTrigger::kEventRows) == kEventRowCount);
static_assert(std::size(kCqParameterNames) == kCqParameterCount);
static_assert(std::size(Parameters::kSdkParameters) == kSdkParameterCount);
static_assert(std::size(Parameters::kParameters) == kParameterCount);
static_assert(std::size(Parameters::kShadowFields) == kShadowFieldCount);
static_assert(std::size(Parameters::kConfigKeys) == kConfigKeyCount);
static_assert(std::size(Parameters::kDefaults) == kDefaultCount);
static_assert(applets::registryTablesAreConsistent(kTables));
static_assert(applets::dispatchTablesAreConsistent(kTables));
static_assert(applets::shadowFieldsFitTables(kTables, Parameters::kShadowFields, kLayout.cameras));

}  // namespace

const applets::AppletTables& orvalinTables() { return kTables; }

}  // namespace velk::orvalin
