// Nerrow in the family suites: one full-configuration area-scan camera with
// a Bayer colour filter (process 0, port 0) and the board's trigger and I/O
// in process 1.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 8, .startMode = 2, .maxPixelFrequency = 999.9999999999999};

const LookupTableTraits kLookupTable = lookupTableInPath(10, 10, rgbLutColours());

const DebugTraits kDebug{
    .sources = areaScanDebugSources(1023, 1023), .insertReadsMode = true, .missingPixelNodeZeroes = true};

const ConfigTraits kConfig{
    .startFile = "nerrow_start.wqf",
    .keys = 90,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='/data/curve.lut';",
                                     {"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=1004;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_XOFFSET", 0, 16},
            {"FG_TAPGEOMETRY", 0, 69206016},  // FG_GEOMETRY_4X2
            {"FG_FORMAT", 0, 5},              // FG_COL30
            {"FG_BAYERINIT", 0, 1},           // BlueFollowedByGreen
            {"FG_IMG_SELECT_PERIOD", 0, 4},
            // The gaps the file keeps as in effect: a frame gap set in
            // pixel-frequency mode stays in effect in line-rate mode.
            {"FG_CAMERASIMULATOR_SELECT_MODE", 0, 0},
            {"FG_CAMERASIMULATOR_LINE_GAP", 0, 16},
            {"FG_CAMERASIMULATOR_FRAME_GAP", 0, 16},
        },
        areaProcessingAndTriggerSettings(0), areaSimulatorSettings(0)),
};

const DispatchTraits kDispatch{
    // The debug source count and three sources of three texts, the format
    // count, the maximum bits, three inputs of two texts and two trash switches.
    .selfDescription = 20,
    .events = 32,
    .parameters = 160,
    .readOnlyNames = 57,
    .descriptionTexts = 117,
    .describedName = "FG_WIDTH",
    .description = "Image width of the acquisition ROI.",
    .registers = areaScanDesignRegisters(),
    // Of line-scan applets, of a second camera and of gray or base-configuration cameras.
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE, sdk::FG_SENSORHEIGHT, sdk::FG_LUT_VALUE,
                   sdk::FG_CAMERA_LINK_PIXEL_CLOCK},
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "6c54f875-1448-473f-8784-10198460087c",
    .buildTime = "2026-12-14 15:31:06",
    .temperature = 47.25,
    .dna = 0x0051c7e2a49d3f06u,
};

const AreaTriggerTraits kAreaTrigger{};

// The full configuration's frame in the ten-entry sorter table, widths and
// offsets in steps of 8, no sensor height and no readout from the bottom.
const AreaGeometryTraits kAreaGeometry{
    .minHeight = 4,
    .minWidth = 16,
    .xAlignment = 8,
    .frameInTheSorter = true,
    .startGeometry = 0x1800000,    // FG_GEOMETRY_1X8
    .twoZoneGeometry = 0x4200000,  // FG_GEOMETRY_4X2
    .sorterCases = fullAreaSorterCases(16),
    .bufferMemories = 1,
};

const CameraPortTraits kCameraPort{
    .formats = colourOutputFormats(TwelveBitColour::Absent),
    .refusedFormats = {3, 21, 1, 7},
    .absentFormat = "FG_COL36",
    .maxBits = 16,
    .pixelDepth = 10,
    .trashOnDmaZero = true,
    .memories = 1,
    .cameraTypes = {{311, 3}, {308, 0}, {310, 1}},
    .refusedCameraTypes = {8, 108, 309},
    .cameraTypeTarget = "Camera_FullMode",
    .pixelClocks = velk::applets::PixelClocks::ChipsXYZ,
};

// What Info answers without an instance.
const InfoTraits kInfo{
    .firstIdentifier = "7c13414b-77ff-4272-a24a-d4d08cd25259",
    .secondIdentifier = "1dd42167-9c84-4634-9d2e-b84a8f8e7213",
    .description =
        "Advanced Travenne with 10Bit image processing, Bayer demosaicing, white balancing and lookup table for one "
        "Camera Link FULL configuration monochrome area scan camera with Bayer CFA and high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.093133",
    .numbers =
        {
            {848, 0, 0, 0},       {3328, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 1},      {1872, 0, 0, 1},
            {1888, 0, 0, 1},      {2816, 0, 0, 1},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4624, 0, 0, 1},
            {4624, 1, 0, -2070},  {4640, 0, 0, 1},      {4688, 1, 0, -2070},  {4656, 0, 0, 0},      {4656, 0, 1, -2070},
            {4672, 1, 0, -2070},  {4704, 0, 0, 10},     {4704, 1, 0, -2070},  {12345, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // A base or gray camera's names.
    .foreignParameters = {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_SENSORHEIGHT", "FG_LUT_VALUE"},
    .events = fullAreaEvents(),
    .foreignEvents = oneCameraForeignEvents(),
};

const AppletTraits kNerrow{
    .name = "Nerrow",
    .design = "applets/Nerrow/Nerrow.hap",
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

const bool kRegistered = registerApplet(kNerrow);

}  // namespace
}  // namespace velk::test
