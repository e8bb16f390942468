// Lunmark in the family suites: one full-configuration RGB area-scan camera
// (process 0, port 0) and the board's trigger and I/O in process 1.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

// Four pixels per 8 ns tick: the highest pixel frequency is the largest double below 500 MHz.
const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 2, .maxPixelFrequency = 499.99999999999994};

const LookupTableTraits kLookupTable = lookupTableInPath(10, 10, rgbLutColours());

// The design's pixel value is one 30-bit RGB pixel.
const DebugTraits kDebug{.sources = areaScanDebugSources(1073741823, 1073741823),
                         .insertReadsMode = false,
                         .missingPixelNodeZeroes = true};

const ConfigTraits kConfig{
    .startFile = "lunmark_start.wqf",
    .keys = 89,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='/data/curve.lut';",
                                     {"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=1002;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_XOFFSET", 0, 12},
            {"FG_TAPGEOMETRY", 0, 68157440},  // FG_GEOMETRY_4X
            {"FG_FORMAT", 0, 5},              // FG_COL30
            {"FG_IMG_SELECT_PERIOD", 0, 4},
            {"FG_SCALINGFACTOR_RED", 0, 0.5, true},
            {"FG_SCALINGFACTOR_GREEN", 0, 3.9990234375, true},
        },
        areaProcessingAndTriggerSettings(0), areaSimulatorSettings(0)),
};

const DispatchTraits kDispatch{
    // The debug source count and three sources of three texts, the format
    // count, the maximum bits, three inputs of two texts and two trash switches.
    .selfDescription = 20,
    .events = 32,
    .parameters = 159,
    .readOnlyNames = 57,
    .descriptionTexts = 116,
    .describedName = "FG_SCALINGFACTOR_GREEN",
    .description = "Green gain of the Rgb white balancing.",
    .registers = areaScanDesignRegisters(),
    // Of line-scan applets, of a second camera, of gray, Bayer or base-configuration cameras.
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE, sdk::FG_SENSORHEIGHT, sdk::FG_LUT_VALUE,
                   sdk::FG_BAYERINIT, sdk::FG_CAMERA_LINK_PIXEL_CLOCK},
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "e4a1c7d2-5b39-4f86-9c0e-7d2b8a61f354",
    .buildTime = "2026-12-14 15:20:31",
    .temperature = 47.25,
    .dna = 0x003a94c1e75b2d08u,
};

const AreaTriggerTraits kAreaTrigger{};

// The four-tap sorter takes the frame as a line camera's sorter of sixteen
// selects without dummy taps takes a line: the worked geometries of the
// line-scan suite, each tap's part rounded up to four pixels; widths and
// offsets in steps of 4, no sensor height and no readout from the bottom; the
// white balance a stage of its own.
const AreaGeometryTraits kAreaGeometry = [] {
    constexpr LineSorterLayout kLayout = LineSorterLayout::SixteenSelectsWithoutDummyTaps;
    std::vector<AreaSorterCase> cases;
    for (const LineSorterCase& c : sixteenSelectSorterCases(kLayout)) {
        cases.push_back({c.name, c.settings, c.tapGeometry, lineSorterWrites(kLayout, c.expected)});
    }
    return AreaGeometryTraits{
        .minHeight = 1,
        .bayerStage = false,
        .whiteBalance = "WhiteBalance_White_",
        .xAlignment = 4,
        .frameInTheSorter = true,
        .startGeometry = 0x1100000,    // FG_GEOMETRY_1X
        .twoZoneGeometry = 0x2100000,  // FG_GEOMETRY_2X
        .sorterCases = cases,
        .bufferMemories = 1,
    };
}();

const CameraPortTraits kCameraPort{
    .formats = colourOutputFormats(TwelveBitColour::Absent),
    .refusedFormats = {3, 21, 7},
    .absentFormat = "FG_COL36",
    .maxBits = 16,
    .pixelDepth = 10,
    .trashOnDmaZero = true,
    .memories = 1,
    .cameraTypes = {{322, 3}, {320, 0}, {321, 1}},
    .refusedCameraTypes = {308, 500, 323},
    .cameraTypeTarget = "Camera_FullMode",
    .pixelClocks = velk::applets::PixelClocks::ChipsXYZ,
};

// What Info answers without an instance.
const InfoTraits kInfo{
    .firstIdentifier = "4331cc4a-b319-412a-823d-62d7c235872d",
    .secondIdentifier = "37e7c5b0-ccce-41fb-bf03-62871ddf7a6f",
    .description =
        "Advanced Travenne with 8Bit image processing per component, white balancing and lookup table for one "
        "Camera Link FULL configuration RGB area scan camera with high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.093644",
    .numbers =
        {
            {848, 0, 0, 1},       {1040, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 1},      {1872, 0, 0, 1},
            {1888, 0, 0, 1},      {2160, 0, 0, 0},      {2816, 0, 0, 1},      {3328, 0, 0, 0},
            {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4624, 0, 0, 1},      {4640, 1, 0, -2070},  {4688, 0, 0, 1},
            {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4672, 0, 0, 0},      {4704, 0, 0, 10},     {4704, 1, 0, -2070},
            {9999, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // A gray, Bayer or base camera's names.
    .foreignParameters = {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_SENSORHEIGHT", "FG_LUT_VALUE", "FG_BAYERINIT"},
    .events = joinEvents(fullAreaEvents(),
                         std::vector<EventRow>{{"FG_TRIGGER_INPUT7_FALLING", eventBit(15)},
                                               {"FG_TRIGGER_FRONT_GPI0_RISING", eventBit(16)},
                                               {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(25)},
                                               {"FG_MISSING_CAM0_FRAME_RESPONSE", eventBit(28)},
                                               {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", eventBit(29)},
                                               {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", eventBit(30)}}),
    .foreignEvents = oneCameraForeignEvents(),
};

const AppletTraits kLunmark{
    .name = "Lunmark",
    .design = "applets/Lunmark/Lunmark.hap",
    .cameras = 1,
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

const bool kRegistered = registerApplet(kLunmark);

}  // namespace
}  // namespace velk::test
