// Elsquin in the family suites: two line-scan RGB cameras and the board's
// shared I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 1, .startMode = 1, .maxPixelFrequency = 124.99999999999999};

const LookupTableTraits kLookupTable = lookupTableInPath(8, 8, rgbLutColours());

const DebugTraits kDebug{.sources = lineScanDebugSources(16777215), .insertReadsMode = true};

const ConfigTraits kConfig{
    .startFile = "elsquin_start.wqf",
    .keys = 121,
    // The first camera-control line of each camera drives from its own ExSync.
    .cameraLines = {{"", "FG_CC1_SOURCE=2000;", "FG_CC1_SOURCE=2010;"}},
    .storedOnLoad = lineScanStoredOnLoad("[Port B]", "FG_LUT_CUSTOM_FILE='rgb.lut';"),
    .awayFromDefaults = joinSettings(
        {
            {"FG_WIDTH", 0, 1001},
            {"FG_HEIGHT", 0, 512},
            {"FG_YOFFSET", 1, 8},
            {"FG_TAPGEOMETRY", 1, 34603008},  // FG_GEOMETRY_2X
            {"FG_IMG_SELECT_PERIOD", 1, 4},
            {"FG_SCALINGFACTOR_RED", 0, 1.5, true},
            {"FG_SCALINGFACTOR_BLUE", 1, 0.25, true},
        },
        lineScanFamilySettings(1)),
};

const DispatchTraits kDispatch{
    // The debug source count and two sources of three texts.
    .selfDescription = 7,
    .events = 36,
    .parameters = 173,
    .readOnlyNames = 54,
    .descriptionTexts = 148,  // the debug names share one, the analyzers share theirs
    .describedName = "FG_TIMEOUT",
    .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value.",
    .registers = lineScanDesignRegisters(),
    .foreignIds = {sdk::FG_AREATRIGGERMODE, sdk::FG_LUT_VALUE, sdk::FG_BITALIGNMENT},
};

const CameraPortTraits kCameraPort = keptRgb24CameraPort({3, 0, 1, 6}, {108, 0});

// A line of up to 32,768 pixels without a width step, one camera type that
// reaches no design parameter, and a sorter of four taps whose four selects
// do not follow the readout direction; 3X is the gray applets' only.
const LineGeometryTraits kLineGeometry{
    .maxLine = 32768,
    .xAlignment = 1,
    .typeSwitch = {},
    .sorter = LineSorterLayout::FourFixedSelects,
    .sorterCases =
        {
            {"2X of 1001", {{sdk::FG_WIDTH, 8}, {sdk::FG_SENSORWIDTH, 1001}}, 0x2100000,
             {1000, 0, 500, 2, 0, "0 1 2 3", "0 0 0 0", {0, 1, 2, 3}}},
            {"4X from the right", {{sdk::FG_WIDTH, 8}, {sdk::FG_VANTAGEPOINT, 1}}, 0x4100000,
             {1024, 1, 256, 4, 0, "3 2 1 0", "1 1 1 1", {0, 1, 2, 3}}},
            {"2XE from the right", {{sdk::FG_WIDTH, 8}, {sdk::FG_VANTAGEPOINT, 1}}, 0x2110000,
             {1024, 1, 512, 2, 0, "1 0 2 3", "1 0 0 0", {0, 1, 2, 3}}},
            {"1X from the right", {{sdk::FG_WIDTH, 8}, {sdk::FG_VANTAGEPOINT, 1}}, 0x1100000,
             {1024, 1, 1024, 1, 0, "0 1 2 3", "1 0 0 0", {0, 1, 2, 3}}},
            {"2X2 from the left", {{sdk::FG_WIDTH, 8}}, 0x2200000,
             {1024, 0, 512, 2, 0, "0 1 2 3", "0 0 0 0", {0, 2, 1, 3}}},
            {"2X2 from the right", {{sdk::FG_WIDTH, 8}, {sdk::FG_VANTAGEPOINT, 1}}, 0x2200000,
             {1024, 1, 512, 2, 0, "1 0 2 3", "1 1 0 0", {0, 2, 1, 3}}},
            // A single tap read from the left ends the line with the region.
            {"1X from the left", {{sdk::FG_XOFFSET, 100}, {sdk::FG_WIDTH, 31000}}, 0x1100000,
             {31100, 0, 31100, 1, 0, "0 1 2 3", "0 0 0 0", {0, 1, 2, 3}}},
        },
    .refusedGeometries = {0x3100000},
};
const LineTriggerTraits kLineTrigger{};
const ImageTriggerTraits kImageTrigger{};
const IoMappingTraits kIoMapping{};

const IdentityTraits kIdentity = lineScanDesignIdentity("66e89216-14ea-43e9-bc80-7d5aa41015ae", "2026-11-27 15:37:52");

// What Info answers without an instance.
const InfoTraits kInfo{
    .firstIdentifier = "b5b5abf2-3e20-451d-bcb2-b5a4d8079770",
    .secondIdentifier = "0b3d5199-ba87-4e6f-913a-6e4c669745df",
    .description =
        "Advanced Travenne with 8Bit image processing per component and lookup table for two Camera Link "
        "BASE configuration RGB line scan cameras.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.080122",
    .numbers =
        {
            {848, 0, 0, 1},       {2816, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 2},
            {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4656, 0, 1, -2070},  {4656, 2, 0, -2070},  {4672, 1, 0, 1},
            {4704, 1, 0, 8},      {4704, 2, 0, -2070},  {4624, 1, 0, 1},      {4720, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // The gray applets' table, switch, alignment and shift.
    .foreignParameters = {"FG_LUT_VALUE", "FG_LUT_ENABLE", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT"},
    .events = joinEvents(lineScanFirstCameraEvents(),
                         std::vector<EventRow>{
                             {"FG_OVERFLOW_CAM1", eventBit(29)},
                             {"Device1_Process1_Overflow_Overflow", eventBit(29)},
                             {"FG_START_OF_LINE_CAM_PORT_1", eventBit(32)},
                             {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(35)},
                         }),
    .foreignEvents = {"fg_overflow_cam0"},
};

const AppletTraits kElsquin{
    .name = "Elsquin",
    .design = "applets/Elsquin/Elsquin.hap",
    .cameras = 2,
    .simulator = &kSimulator,
    .lookupTable = &kLookupTable,
    .debug = &kDebug,
    .config = &kConfig,
    .dispatch = &kDispatch,
    .identity = &kIdentity,
    .cameraPort = &kCameraPort,
    .lineGeometry = &kLineGeometry,
    .lineTrigger = &kLineTrigger,
    .imageTrigger = &kImageTrigger,
    .ioMapping = &kIoMapping,
    .info = &kInfo,
    .lookup = &kLookup,
};

const bool kRegistered = registerApplet(kElsquin);

}  // namespace
}  // namespace velk::test
