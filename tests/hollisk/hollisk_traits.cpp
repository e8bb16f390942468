// Hollisk in the family suites: one Bayer colour area-scan camera in the
// medium configuration (process 0, port 0) and its trigger module (process 1).
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 2, .maxPixelFrequency = 499.99999999999994};

const LookupTableTraits kLookupTable = lookupTableInPath(12, 12, rgbLutColours());

const DebugTraits kDebug{
    .sources = areaScanDebugSources(4095, 16777215), .insertReadsMode = true, .missingPixelNodeZeroes = true};

const ConfigTraits kConfig{
    .startFile = "hollisk_start.wqf",
    .keys = 91,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='/data/curve.lut';",
                                     {"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=1000;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_CAMERA_LINK_CAMTYPE", 0, 220},  // FG_CL_MEDIUM_3_TAP_12_BIT
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_XOFFSET", 0, 16},
            {"FG_FORMAT", 0, 5},                 // FG_COL30
            {"FG_IMG_SELECT_PERIOD", 0, 4},
        },
        areaProcessingAndTriggerSettings(0),
        std::vector<ConfigSetting>{{"FG_TRIGGEROUT_SELECT_GPO_5", 0, 53}},  // CAM_A_PULSEGEN3
        areaSimulatorSettings(0)),
};

const DispatchTraits kDispatch{
    // The debug source count and three sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and two trash switches.
    .selfDescription = 22,
    .events = 32,
    .parameters = 160,
    .readOnlyNames = 56,
    .descriptionTexts = 117,
    .describedName = "FG_SCALINGFACTOR_RED",
    .description = "Red gain of the Bayer white balancing.",
    .registers = areaScanDesignRegisters(),
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE, sdk::FG_LUT_VALUE, sdk::FG_CAMERA_LINK_PIXEL_CLOCK},
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "a6f3c2d8-51e7-4b09-8d24-e1c97b05f3a6",
    .buildTime = "2026-12-14 15:02:18",
    .temperature = 47.25,
    .dna = 0x0051c2e87a3f9d06u,
};

const CameraPortTraits kCameraPort{
    .formats = colourOutputFormats(TwelveBitColour::WithoutTrash),
    .refusedFormats = {3, 9, 1},
    .absentFormat = "FG_COL42",
    .maxBits = 16,
    .pixelDepth = 12,
    .trashOnDmaZero = true,
    .memories = 4,
    .cameraTypes = mediumAreaCameraTypes(),
    .refusedCameraTypes = mediumAreaRefusedCameraTypes(),
    .cameraTypeTarget = "Camera_MediumMode",
    .pixelClocks = velk::applets::PixelClocks::ChipsXY,
};

// A frame store of four memories.
const AreaGeometryTraits kAreaGeometry{.sorterCases = baseAreaSorterCases(),
                                      .singleTapVariants = baseAreaSingleTapVariants(),
                                      .bufferMemories = 4};
const AreaTriggerTraits kAreaTrigger{};

// What Info answers without an instance.
const InfoTraits kInfo{
    .description =
        "Advanced Travenne with 12Bit image processing, Bayer demosaicing, white balancing and lookup table "
        "for one Camera Link MEDIUM configuration monochrome area scan camera with Bayer CFA and high "
        "resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.094805",
    .numbers =
        {
            {848, 0, 0, 0},       {1040, 0, 0, 0},      {2160, 0, 0, 0},      {3328, 0, 0, 0},      {2816, 0, 0, 1},
            {1045, 0, 0, 1},      {1792, 0, 0, 1},      {1872, 0, 0, 1},      {1888, 0, 0, 1},
            {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4624, 0, 0, 1},      {4624, 1, 0, -2070},  {4640, 0, 0, 1},
            {4688, 1, 0, -2070},  {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4672, 0, 0, 0},      {4704, 0, 0, 10},
            {4704, 1, 0, -2070},  {4609, 0, 0, -2130},  {12345, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // The gray table, its switch and the single pixel clock.
    .foreignParameters = {"FG_LUT_VALUE", "FG_LUT_ENABLE", "FG_CAMERA_LINK_PIXEL_CLOCK"},
    // Every SDK event at its bit is tests/data/hollisk_events.txt; the kind-1
    // design events are known under their own names too.
    .events = {{"Device1_Process0_Overflow_Overflow", eventBit(0)},
               {"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override", eventBit(27)}},
    .foreignEvents = {"FG_OVERFLOW_CAM1", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
};

const AppletTraits kHollisk{
    .name = "Hollisk",
    .design = "applets/Hollisk/Hollisk.hap",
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

const bool kRegistered = registerApplet(kHollisk);

}  // namespace
}  // namespace velk::test
