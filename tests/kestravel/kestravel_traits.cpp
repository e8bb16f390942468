// Kestravel in the family suites: one gray area-scan camera in the medium
// configuration (process 0, port 0) and its trigger module (process 1).
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

// Four pixels per clock at the same 8 ns tick as Lunmark's simulator gives 500 MHz, so the highest
// pixel frequency is the largest double below 500.
const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 2, .maxPixelFrequency = 499.99999999999994};

// Both 12s match the 12-bit pixel depth and FG_GRAY12 format given below, as Lunmark's 10, 10
// match its 10-bit depth.
const LookupTableTraits kLookupTable = lookupTableInPath(12, 12, grayLutColours());

// 4095 is 2^12 - 1, the largest 12-bit gray pixel. Unlike Lunmark, insertReadsMode is on and
// missingPixelNodeZeroes is left at its default.
const DebugTraits kDebug{.sources = areaScanDebugSources(4095, 16777215), .insertReadsMode = true};

// Each settings row is a name, port 0 and a value off the default. The applet's own rows are
// combined with the shared area-scan processing, trigger and simulator rows, plus one GPO 5 output
// row that Lunmark lacks.
const ConfigTraits kConfig{
    .startFile = "kestravel_start.wqf",
    .keys = 87,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='/data/curve.lut';",
                                     {"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=1000;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_CAMERA_LINK_CAMTYPE", 0, 220},  // FG_CL_MEDIUM_3_TAP_12_BIT
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_XOFFSET", 0, 16},
            {"FG_FORMAT", 0, 22},                // FG_GRAY12
            {"FG_IMG_SELECT_PERIOD", 0, 4},
        },
        areaProcessingAndTriggerSettings(0),
        std::vector<ConfigSetting>{{"FG_TRIGGEROUT_SELECT_GPO_5", 0, 53}},  // CAM_A_PULSEGEN3
        areaSimulatorSettings(0)),
};

// The two extra self-description texts over Lunmark's 20 come from its fourth input. foreignIds
// are ids of other applets' parameters that this dispatch must not know.
const DispatchTraits kDispatch{
    // The debug source count and three sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and two trash switches.
    .selfDescription = 22,
    .events = 32,
    .parameters = 154,
    .readOnlyNames = 56,
    .descriptionTexts = 111,
    .describedName = "FG_WIDTH",
    .description = "Image width of the acquisition ROI.",
    .registers = areaScanDesignRegisters(),
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE, sdk::FG_BAYERINIT, sdk::FG_LUT_VALUE_RED,
                   sdk::FG_CAMERA_LINK_PIXEL_CLOCK},
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "9b41e0d7-3c62-4f85-a0b9-2d7e15c4f863",
    .buildTime = "2026-12-02 08:17:44",
    .temperature = 47.25,
    .dna = 0x0051c2e87a3f9d06u,
};

// Left at all defaults, like Lunmark's.
const AreaTriggerTraits kAreaTrigger{};

// A region and sensor from one line high; a frame store of four memories.
const AreaGeometryTraits kAreaGeometry{.minHeight = 1,
                                      .bayerStage = false,
                                      .whiteBalance = nullptr,
                                      .sorterCases = baseAreaSorterCases(),
                                      .singleTapVariants = baseAreaSingleTapVariants(),
                                      .bufferMemories = 4};

// Refused formats 2 and 5 are the colour formats FG_COL24 and FG_COL30 in Lunmark's tree. memories
// agrees with the four buffer memories of kAreaGeometry. FG_GRAY14 is absent from the gray list
// that tree_test expects.
const CameraPortTraits kCameraPort{
    .formats = grayOutputFormats(TwelveBitGray::WithoutTrash),
    .refusedFormats = {2, 5, 23},
    .absentFormat = "FG_GRAY14",
    .maxBits = 16,
    .pixelDepth = 12,
    .trashOnDmaZero = true,
    .memories = 4,
    .cameraTypes = mediumAreaCameraTypes(),
    .refusedCameraTypes = mediumAreaRefusedCameraTypes(),
    .cameraTypeTarget = "Camera_MediumMode",
    .pixelClocks = velk::applets::PixelClocks::ChipsXY,
};

// What Info answers without an instance.
const InfoTraits kInfo{
    .description =
        "Advanced Travenne with 12Bit image processing and lookup table for one Camera Link MEDIUM "
        "configuration monochrome area scan camera with high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.095045",
    .numbers =
        {
            {848, 0, 0, 0},       {2816, 0, 0, 1},      {1045, 0, 0, 1},      {1792, 0, 0, 1},      {1872, 0, 0, 1},
            {1888, 0, 0, 1},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4624, 0, 0, 1},      {4624, 1, 0, -2070},
            {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4672, 0, 0, 0},      {4688, 0, 0, 1},      {4704, 0, 0, 9},
            {4704, 1, 0, -2070},  {4609, 0, 0, -2130},  {5000, 0, 0, -2130},
        },
};

// The events come from the shared one-camera area-scan rows, the order registry_test checks
// through expectOneCameraAreaScanEventList.
const LookupTraits kLookup{
    // Names of the two-camera and colour applets.
    .foreignParameters = {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_VALUE_RED", "FG_BAYERINIT"},
    .events = oneCameraAreaScanEvents(),
    .foreignEvents = oneCameraForeignEvents(),
};

// Every pointer refers to a namespace-scope constant above, so the traits live as long as the
// program.
const AppletTraits kKestravel{
    .name = "Kestravel",
    .design = "applets/Kestravel/Kestravel.hap",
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

// The initializer runs registerApplet during static initialization. Because dynamic initialization
// inside one translation unit follows definition order, every trait above is already built when it
// is registered.
const bool kRegistered = registerApplet(kKestravel);

}  // namespace
}  // namespace velk::test
