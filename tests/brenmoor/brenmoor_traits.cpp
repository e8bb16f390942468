// Brenmoor in the family suites: two area-scan gray cameras and the board's
// shared trigger and I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

// The highest simulator pixel frequency is written to the last bit, 499.99999999999994, the double
// just below 500, rather than rounded; the simulator moves four pixels per clock.
const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 2, .maxPixelFrequency = 499.99999999999994};

// The gray table maps 12 input bits to 16 output bits, and the design can switch it out of the
// pixel path; the defaults suite reads FG_LUT_IN_BITS 12 and FG_LUT_OUT_BITS 16 on each port.
const LookupTableTraits kLookupTable = switchedGrayLookupTable(12, 16);

// Area-scan debug sources come from the shared helper, with insert reads off.
const DebugTraits kDebug{.sources = areaScanDebugSources(65535, 65535), .insertReadsMode = false};

// The start file holds 88 keys. On load, the stored lines pair a Port B custom lookup-table file
// line with the Port A lines FG_HEIGHT=1024; and FG_HEIGHT=1;, a height that the one-line minimum
// of kAreaGeometry permits. The away-from-defaults rows join this applet's own settings with the
// shared processing, trigger and simulator rows, built for the same second value, 1.
const ConfigTraits kConfig{
    .startFile = "brenmoor_start.wqf",
    .keys = 88,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port B]", "FG_LUT_CUSTOM_FILE='/data/gray.lut';",
                                     {"[Port A]", "FG_HEIGHT=1024;", "FG_HEIGHT=1;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 1, 1},
            {"FG_XOFFSET", 0, 16},
            {"FG_FORMAT", 1, 22},        // FG_GRAY12
            {"FG_BITALIGNMENT", 1, 0},   // FG_RIGHT_ALIGNED
            {"FG_IMG_SELECT_PERIOD", 1, 4},
            {"FG_LUT_ENABLE", 0, 1},
        },
        areaProcessingAndTriggerSettings(1), areaSimulatorSettings(1)),
};

// The foreign ids are SDK ids of line-scan, Bayer and color lookup features, none of which this
// gray area-scan applet lists. describedName and description give the help text that FG_WIDTH must
// report.
const DispatchTraits kDispatch{
    // The debug source count and three sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and two trash switches.
    .selfDescription = 22,
    .events = 40,
    .parameters = 154,
    .readOnlyNames = 55,
    .descriptionTexts = 111,
    .describedName = "FG_WIDTH",
    .description = "Image width of the acquisition ROI.",
    .registers = areaScanDesignRegisters(),
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE, sdk::FG_BAYERINIT, sdk::FG_LUT_VALUE_RED},
};

// These are the values the identity and board-status parameters read back from the design; version
// 2 and revision 1 agree with the 2.1 of the Info version texts below.
const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "c81d5e02-7a4f-4b93-9e16-20fb7d3a6c58",
    .buildTime = "2026-12-02 09:14:07",
    .temperature = 52.5,
    .dna = 0x00319b6e0c4d2a71u,
};

// Sensor and region may be a single line high; there is no Bayer stage.
const AreaGeometryTraits kAreaGeometry{.minHeight = 1,
                                      .bayerStage = false,
                                      .whiteBalance = nullptr,
                                      .sorterCases = baseAreaSorterCases(),
                                      .singleTapVariants = baseAreaSingleTapVariants()};
// Every area-trigger trait keeps the family default.
const AreaTriggerTraits kAreaTrigger{};

// The refused formats 2, 5 and 6 lie outside the four gray values the tree lists (3, 21, 22, 1).
// maxBits and pixelDepth are both 16, the FG_PIXELDEPTH the defaults suite reads. The two memories
// are one per camera, which the geometry suite sets apart.
const CameraPortTraits kCameraPort{
    .formats = grayOutputFormats(TwelveBitGray::WithoutTrash),
    .refusedFormats = {2, 5, 6},
    .absentFormat = "FG_GRAY14",
    .maxBits = 16,
    .pixelDepth = 16,
    .trashOnDmaZero = false,
    .memories = 2,
    .cameraTypes = baseAreaCameraTypes(),
    .refusedCameraTypes = baseAreaRefusedCameraTypes(),
};

// What Info answers without an instance.
const InfoTraits kInfo{
    .firstIdentifier = "7e41b9a2-5c3d-4f18-a06b-3d92c5e8b104",
    .secondIdentifier = "b58f0c37-92ae-4d61-8f2c-61a7d4e039c5",
    .description =
        "Advanced Travenne with 16Bit image processing and lookup table for two Camera Link BASE "
        "configuration monochrome area scan cameras and high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.074414",
    .numbers =
        {
            {848, 0, 0, 0},       {1040, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 2},      {1872, 0, 0, 2},
            {1888, 0, 0, 2},      {2048, 0, 0, 0x20001}, {2160, 0, 0, 0},      {2176, 0, 0, 30097},  {2192, 0, 0, 0},
            {2560, 0, 0, 0},      {2816, 0, 0, 1},      {3072, 0, 0, 0},      {3328, 0, 0, 0},      {4624, 1, 0, 1},
            {4624, 2, 0, -2070},  {4640, 0, 0, 1},      {4656, 1, 0, 1},      {4656, 1, 1, -2070},  {4656, 2, 0, -2070},
            {4672, 0, 0, 0},      {4688, 1, 0, 1},      {4704, 0, 0, 9},      {4704, 1, 0, 9},      {4704, 2, 0, -2070},
            {4704, 0xFFFFFFFFu, 0, -2070}, {0, 0, 0, -2130},     {4353, 0, 0, -2130},  {4720, 0, 0, -2130},
        },
};

// These are the events beyond the common two-camera area-scan list, each with its bit; the
// registry suite expects the same six rows.
const LookupTraits kLookup = twoCameraAreaScanLookup({
    {"FG_TRIGGER_INPUT7_FALLING", eventBit(15), "FG_TRIGGER_INPUT7_FALLING"},
    {"FG_END_OF_FRAME_CAM_PORT_0", eventBit(26), "FG_END_OF_FRAME_CAM_PORT_0"},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", eventBit(28), "FG_MISSING_CAM0_FRAME_RESPONSE"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", eventBit(29), "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON"},
    {"FG_TRIGGER_OUTPUT_CAM0", eventBit(31), "FG_TRIGGER_OUTPUT_CAM0"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF", eventBit(38), "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF"},
});

// Ties the traits together; every pointer names a constant of this file with static storage, so
// the registered traits stay valid for the whole run.
const AppletTraits kBrenmoor{
    .name = "Brenmoor",
    .design = "applets/Brenmoor/Brenmoor.hap",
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

// The call runs during this file's dynamic initialization; the bool only gives it a place to run,
// and nothing here reads it.
const bool kRegistered = registerApplet(kBrenmoor);

}  // namespace
}  // namespace velk::test
