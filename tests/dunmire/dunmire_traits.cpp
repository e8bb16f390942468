// Dunmire in the family suites: two area-scan RGB cameras and the board's
// shared trigger and I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

// One pixel per 8 ns tick: the highest pixel frequency is the largest double below 125 MHz.
const SimulatorTraits kSimulator{.pixelsPerClock = 1, .startMode = 2, .maxPixelFrequency = 124.99999999999999};

// Built by the shared lookup-table helper from two 8s and the RGB colour list. Like the other
// helper-built traits here, it is initialised dynamically, before kRegistered further down this
// file.
const LookupTableTraits kLookupTable = lookupTableInPath(8, 8, rgbLutColours());

// The debug sources come from the shared area-scan builder, with both arguments passed through as
// they stand. insertReadsMode stays off for this design.
const DebugTraits kDebug{.sources = areaScanDebugSources(16777215, 16777215), .insertReadsMode = false};

// Each storedOnLoad row names a port section and two lines of one key that differ only in value.
// Together the rows cover both sections, integer, double and quoted-text keys, and an empty text.
// Each awayFromDefaults row gives a key, a port (0 or 1) and a value. Every double row carries a
// trailing true, as the startup defaults in the defaults test do. 3.9990234375 is 4 − 1/1024 and
// is exact in binary. joinSettings appends the rows that areaSimulatorSettings(1, 1001) builds.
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

// describedName and description pair the blue scaling factor with its help text. foreignIds lists
// ids that Dunmire does not answer. FG_BAYERINIT is one of them, and the tree test also expects it
// to be absent from both ports' XML, while the Info test expects its constant to be refused.
const DispatchTraits kDispatch{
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

// Empty braces leave every field at the default from the struct's declaration.
const AreaTriggerTraits kAreaTrigger{};

// The identity helper takes a 36-character GUID-shaped text and a time text, both passed through
// as literals.
const IdentityTraits kIdentity =
    colourAreaDesignIdentity("b8469626-a26f-4561-8483-d406a0b8b06f", "2026-11-27 14:48:19");

// A region and sensor from one line high without a horizontal step, white
// balance without a Bayer stage, one buffer memory of RGB pixels, and a
// sorter of four multiplexers whose selects do not follow the vantage point:
// the sorter width is the tap width times the taps, without rounding.
const AreaGeometryTraits kAreaGeometry{
    .minHeight = 1,
    .bayerStage = false,
    .whiteBalance = "WhiteBalance_White_",
    .xAlignment = 1,
    .sensorWidthStep = 1,
    .sorterCases =
        {
            {"1X-1Y, region end as the basis", {{sdk::FG_WIDTH, 500}, {sdk::FG_XOFFSET, 100}}, 0x1100110,
             areaBufferWrites({600, 0, 600, 1, 1, 1024, 0, 1024, 1, 600, "0 1 2 3", "0 0 0 0", "0 0", "1 1",
                               {0, 1, 2, 3}})},
            {"1X-1Y from the right, the sensor as the basis",
             {{sdk::FG_WIDTH, 500}, {sdk::FG_XOFFSET, 100}, {sdk::FG_VANTAGEPOINT, 1}}, 0x1100110,
             areaBufferWrites({1024, 1, 1024, 1, 1, 1024, 0, 1024, 1, 1024, "0 1 2 3", "1 0 0 0", "0 0", "1 1",
                               {0, 1, 2, 3}})},
            {"2X-1Y odd sensor width", {{sdk::FG_SENSORWIDTH, 1001}, {sdk::FG_WIDTH, 1000}}, 0x2100110,
             areaBufferWrites({1000, 0, 500, 2, 1, 1024, 0, 1024, 1, 1000, "0 1 2 3", "0 0 0 0", "0 0", "1 1",
                               {0, 1, 2, 3}})},
            {"4X-1Y from the top right", {{sdk::FG_SENSORWIDTH, 1030}, {sdk::FG_VANTAGEPOINT, 1}}, 0x4100110,
             areaBufferWrites({1028, 1, 257, 4, 1, 1024, 0, 1024, 1, 1028, "3 2 1 0", "1 1 1 1", "0 0", "1 1",
                               {0, 1, 2, 3}})},
            {"1X-2Y cut at the frame",
             {{sdk::FG_SENSORHEIGHT, 1000}, {sdk::FG_HEIGHT, 200}, {sdk::FG_YOFFSET, 900}}, 0x1100210,
             areaBufferWrites({2048, 0, 1024, 2, 2, 100, 900, 1000, 0, 1024, "0 1 2 3", "0 0 0 0", "0 500", "1 1",
                               {0, 1, 2, 3}})},
            {"1X-2Y cut past the frame",
             {{sdk::FG_SENSORHEIGHT, 1000}, {sdk::FG_HEIGHT, 8}, {sdk::FG_YOFFSET, 1000}}, 0x1100210,
             areaBufferWrites({2048, 0, 1024, 2, 2, 1, 999, 1000, 0, 1024, "0 1 2 3", "0 0 0 0", "0 500", "1 1",
                               {0, 1, 2, 3}})},
            {"2X-2Y from the bottom right", {{sdk::FG_VANTAGEPOINT, 3}}, 0x2100210,
             areaBufferWrites({2048, 1, 512, 4, 2, 1024, 0, 1024, 0, 1024, "3 2 1 0", "1 1 1 1", "511 1023", "-1 -1",
                               {0, 1, 2, 3}}),
             true},
            {"1X2-2YE from the bottom left", {{sdk::FG_VANTAGEPOINT, 2}}, 0x1200211,
             areaBufferWrites({2048, 0, 1024, 2, 2, 1024, 0, 1024, 0, 1024, "1 0 2 3", "0 0 0 0", "0 1023", "1 -1",
                               {0, 2, 1, 3}}),
             true},
        },
    .singleTapVariants = baseAreaSingleTapVariants(),
    .bufferMemories = 1,
    .pixelBits = 24,
};

// Both brace lists go to the shared RGB-24 camera-port builder unchanged.
const CameraPortTraits kCameraPort = keptRgb24CameraPort({3, 5, 6}, {320, 8, 108});

// What Info answers without an instance.
const InfoTraits kInfo{
    .description =
        "Advanced Travenne with 8Bit image processing per component and lookup table for two Camera Link "
        "BASE configuration RGB area scan cameras and high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.074901",
    .numbers =
        {
            {848, 0, 0, 1},       {1040, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 2},      {1872, 0, 0, 2},
            {1888, 0, 0, 2},      {2048, 0, 0, 131073}, {2160, 0, 0, 0},      {2176, 0, 0, 30097},  {2816, 0, 0, 1},
            {4624, 1, 0, 1},      {4624, 2, 0, -2070},  {4640, 1, 0, 1},      {4688, 0, 0, 1},      {4656, 0, 0, 0},
            {4656, 1, 0, 1},      {4656, 0, 1, -2070},  {4656, 2, 0, -2070},  {4672, 1, 0, 1},      {4672, 1, 1, -2070},
            {4704, 0, 0, 8},      {4704, 1, 0, 8},      {4704, 2, 0, -2070},  {5000, 0, 0, -2130},
        },
};

// The lookup traits come whole from the shared two-camera area-scan helper; nothing is overridden
// here.
const LookupTraits kLookup = twoCameraAreaScanLookup();

// Holds only the addresses of the traits objects above. They are namespace-scope constants with
// static storage, so the pointers stay valid for the whole run. cameras = 2 matches the two ports,
// 0 and 1, that the Dunmire tests loop over.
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
    .cameraPort = &kCameraPort,
    .areaGeometry = &kAreaGeometry,
    .areaTrigger = &kAreaTrigger,
    .info = &kInfo,
    .lookup = &kLookup,
};

// kRegistered is never read. Its initialiser exists so that registerApplet runs during static
// initialisation. Within one translation unit, dynamic initialisation follows definition order, so
// every helper-built traits object above is already set when kDunmire is registered.
const bool kRegistered = registerApplet(kDunmire);

}  // namespace
}  // namespace velk::test
