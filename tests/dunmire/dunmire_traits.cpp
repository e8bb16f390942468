// Dunmire in the family suites: two area-scan RGB cameras and the board's
// shared trigger and I/O process.
#include "applet_traits.h"
#include "sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

// One pixel per 8 ns tick: the highest pixel frequency is the largest double below 125 MHz.
const SimulatorTraits kSimulator{.pixelsPerClock = 1, .startMode = 2, .maxPixelFrequency = 124.99999999999999};

const LookupTableTraits kLookupTable = lookupTableInPath(8, 8, rgbLutColours());

const DebugTraits kDebug{.sources = areaScanDebugSources(16777215, 16777215), .insertReadsMode = false};

const ConfigTraits kConfig{
    .startFile = "dunmire_start.wqf",
    .keys = 88,
    .cameraLines = {},
    .storedOnLoad = {{"[Port A]", "FG_CAMERASIMULATOR_HEIGHT=1024;", "FG_CAMERASIMULATOR_HEIGHT=480;"},
                     {"[Port B]", "FG_PROCESSING_GAMMA=1;", "FG_PROCESSING_GAMMA=1.5;"},
                     {"[Port B]", "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='/data/curve.lut';"},
                     {"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=1001;"},
                     {"[Port B]", "FG_SCALINGFACTOR_BLUE=1;", "FG_SCALINGFACTOR_BLUE=2.5;"}},
    .awayFromDefaults = joinSettings(
        {
            {"FG_TAPGEOMETRY", 0, 34603280},           // FG_GEOMETRY_2X_1Y
            {"FG_WIDTH", 0, 1001},
            {"FG_HEIGHT", 1, 1},
            {"FG_XOFFSET", 0, 3},
            {"FG_VANTAGEPOINT", 1, 3},                 // FG_VANTAGEPOINT_BOTTOM_RIGHT
            {"FG_IMG_SELECT_PERIOD", 1, 4},
            {"FG_SCALINGFACTOR_RED", 0, 0.5, true},
            {"FG_SCALINGFACTOR_GREEN", 1, 3.9990234375, true},
            {"FG_PROCESSING_GAIN", 0, 200.0, true},
            {"FG_PROCESSING_INVERT", 1, 1},
            {"FG_TRIGGERIN_DEBOUNCE", 0, 0.96, true},
            {"FG_AREATRIGGERMODE", 1, 3},              // ATM_SYNCHRONIZED
            {"FG_TRIGGER_FRAMESPERSECOND", 0, 4.0, true},
            {"FG_TRIGGEROUT_SELECT_GPO_2", 1, 7},      // NOT_PULSEGEN1
        },
        areaSimulatorSettings(1, 1001)),
};

const DispatchTraits kDispatch{
    .cqParameters = 261,
    // The debug source count and three sources of three texts; the design
    // describes no output stage.
    .selfDescription = 10,
    .events = 40,
    .parameters = 156,
    .readOnlyNames = 55,
    .descriptionTexts = 113,
    .describedName = "FG_SCALINGFACTOR_BLUE",
    .description = "Blue gain of the Rgb white balancing.",
    .registers = areaScanDesignRegisters(),
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_BAYERINIT, sdk::FG_BITALIGNMENT, sdk::FG_CUSTOM_BIT_SHIFT_RIGHT},
};

const AreaTriggerTraits kAreaTrigger{};

const IdentityTraits kIdentity =
    colourAreaDesignIdentity("b8469626-a26f-4561-8483-d406a0b8b06f", "2026-11-27 14:48:19");

const AppletTraits kDunmire{
    .name = "Dunmire",
    .design = "applets/Dunmire/Dunmire.hap",
    .cameras = 2,
    .simulator = &kSimulator,
    .lookupTable = &kLookupTable,
    .debug = &kDebug,
    .config = &kConfig,
    .dispatch = &kDispatch,
    .identity = &kIdentity,
    .areaTrigger = &kAreaTrigger,
};

const bool kRegistered = registerApplet(kDunmire);

}  // namespace
}  // namespace velk::test
