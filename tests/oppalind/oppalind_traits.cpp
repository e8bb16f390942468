// Oppalind in the family suites: one full-configuration gray area-scan
// camera (process 0, port 0) and the board's trigger and I/O in process 1.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 8, .startMode = 2, .maxPixelFrequency = 999.9999999999999};

const LookupTableTraits kLookupTable = lookupTableInPath(10, 10, grayLutColours());

const DebugTraits kDebug{
    .sources = areaScanDebugSources(1023, 1023), .insertReadsMode = true, .missingPixelNodeZeroes = true};

const ConfigTraits kConfig{
    .startFile = "oppalind_start.wqf",
    .keys = 86,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='/data/curve.lut';",
                                     {"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=1004;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_XOFFSET", 0, 16},
            {"FG_TAPGEOMETRY", 0, 69206016},  // FG_GEOMETRY_4X2
            {"FG_FORMAT", 0, 21},             // FG_GRAY10
            {"FG_IMG_SELECT_PERIOD", 0, 4},
        },
        areaProcessingAndTriggerSettings(0), areaSimulatorSettings(0)),
};

const DispatchTraits kDispatch{
    // The debug source count and three sources of three texts, the format
    // count, the maximum bits, three inputs of two texts and two trash switches.
    .selfDescription = 20,
    .events = 32,
    .parameters = 154,
    .readOnlyNames = 57,
    .descriptionTexts = 111,
    .describedName = "FG_WIDTH",
    .description = "Width of the region of interest in pixels.",
    .registers = areaScanDesignRegisters(),
    // Of line-scan applets, of a second camera and of colour or base-configuration cameras.
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE, sdk::FG_SENSORHEIGHT, sdk::FG_LUT_VALUE_RED,
                   sdk::FG_CAMERA_LINK_PIXEL_CLOCK},
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "9c2e5b17-4a6d-4e03-b8f1-2d7a6c4e9015",
    .buildTime = "2026-12-02 10:17:48",
    .temperature = 47.25,
    .dna = 0x0051c7e2a49d3f06u,
};

const AreaTriggerTraits kAreaTrigger{};

// The full configuration's frame in the ten-entry sorter table, widths and
// offsets in steps of 8, no sensor height and no readout from the bottom.
const AreaGeometryTraits kAreaGeometry{
    .minHeight = 1,
    .bayerStage = false,
    .whiteBalance = nullptr,
    .xAlignment = 8,
    .frameInTheSorter = true,
    .startGeometry = 0x1800000,    // FG_GEOMETRY_1X8
    .twoZoneGeometry = 0x4200000,  // FG_GEOMETRY_4X2
    .sorterCases = fullAreaSorterCases(8),
    .bufferMemories = 1,
};

const CameraPortTraits kCameraPort{
    .formats = grayOutputFormats(TwelveBitGray::Absent),
    .refusedFormats = {2, 5, 6},
    .absentFormat = "FG_GRAY12",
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
    .firstIdentifier = "ad2f8a69-dcb1-4f1c-aebb-bf4acc5ab2d3",
    .secondIdentifier = "7be2f384-8706-4e9a-a05e-c20435e33a46",
    .description =
        "Advanced Travenne with 10Bit image processing and lookup table for one Camera Link FULL configuration "
        "monochrome area scan camera with high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.093407",
    .numbers =
        {
            {848, 0, 0, 0},       {3328, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 1},      {1872, 0, 0, 1},
            {1888, 0, 0, 1},      {2816, 0, 0, 1},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4624, 0, 0, 1},
            {4624, 1, 0, -2070},  {4640, 0, 0, 1},      {4688, 1, 0, -2070},  {4656, 0, 0, 0},      {4656, 0, 1, -2070},
            {4672, 1, 0, -2070},  {4704, 0, 0, 9},      {4704, 1, 0, -2070},  {12345, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // A base or colour camera's names.
    .foreignParameters = {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_SENSORHEIGHT", "FG_LUT_VALUE_RED", "FG_BAYERINIT"},
    .events = fullAreaEvents(),
    .foreignEvents = oneCameraForeignEvents(),
};

const AppletTraits kOppalind{
    .name = "Oppalind",
    .design = "applets/Oppalind/Oppalind.hap",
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

const bool kRegistered = registerApplet(kOppalind);

}  // namespace
}  // namespace velk::test
