// Castrel's tables as the shared machinery takes them: the ports'
// processes, the SDK event names and the design events they stand for, the
// order in which the two camera passes bind them, the design's start state,
// and the views of the parameter rows. Kept as data; the counts and the fit
// of the tables to each other are checked at compile time.
#include "castrel_tables.h"

#include "castrel_cq_names.h"
#include "castrel_tree.h"
#include "line_scan_rows.h"

namespace velk::castrel {

namespace {

using applets::PortProcess;

constexpr PortProcess kProcessOfPort[] = {{0, 0}, {1, 1}};

constexpr applets::AppletTables kTables = applets::line_scan::appletTables<Parameters, kLayout.cameras>({
    .processOfPort = kProcessOfPort,
    .cqParameterNames = kCqParameterNames,
    .enumTables = kCastrelEnumTables,
    .infoTree = kCastrelInfoTree,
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
});

static_assert(applets::tablesFit(kTables, Parameters::kShadowFields, kLayout.cameras, kTableCounts));

}  // namespace

const applets::AppletTables& castrelTables() { return kTables; }

}  // namespace velk::castrel
