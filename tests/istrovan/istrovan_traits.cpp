// Istrovan in the family suites: one RGB area-scan camera in the medium
// configuration (process 0, port 0) and its trigger module (process 1).
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

// Two pixels per 8 ns tick: the highest pixel frequency is the largest double below 250 MHz.
const SimulatorTraits kSimulator{.pixelsPerClock = 2, .startMode = 2, .maxPixelFrequency = 249.99999999999997};

const LookupTableTraits kLookupTable = lookupTableInPath(12, 12, rgbLutColours());

const DebugTraits kDebug{.sources = areaScanDebugSources(4095, 16777215), .insertReadsMode = true};

const ConfigTraits kConfig{
    .startFile = "istrovan_start.wqf",
    .keys = 90,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='/data/curve.lut';",
                                     {"[Port A]", "FG_SCALINGFACTOR_BLUE=1;", "FG_SCALINGFACTOR_BLUE=2.5;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_CAMERA_LINK_CAMTYPE", 0, 218},  // FG_CL_MEDIUM_RGB_36
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_XOFFSET", 0, 16},
            {"FG_FORMAT", 0, 7},                 // FG_COL36
            {"FG_IMG_SELECT_PERIOD", 0, 4},
            {"FG_SCALINGFACTOR_RED", 0, 0.5, true},
            {"FG_SCALINGFACTOR_GREEN", 0, 3.9990234375, true},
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
    .parameters = 159,
    .readOnlyNames = 56,
    .descriptionTexts = 116,
    .describedName = "FG_SCALINGFACTOR_GREEN",
    .description = "Green gain of the Rgb white balancing.",
    .registers = areaScanDesignRegisters(),
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE, sdk::FG_BAYERINIT, sdk::FG_LUT_VALUE,
                   sdk::FG_CAMERA_LINK_PIXEL_CLOCK},
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "ea0c415d-e6c6-4929-81b9-c2e9012a12f5",
    .buildTime = "2026-12-14 15:31:07",
    .temperature = 47.25,
    .dna = 0x0051c2e87a3f9d06u,
};

const AreaTriggerTraits kAreaTrigger{};

// A region and sensor from one line high, white balance without a Bayer
// stage, the widest sensor read from the bottom in steps of 2; a frame store
// of one memory, whose pixels are those of the start type, three components
// of 10 bits.
const AreaGeometryTraits kAreaGeometry{.minHeight = 1,
                                      .bayerStage = false,
                                      .whiteBalance = "WhiteBalance_White_",
                                      .sensorWidthStep = 2,
                                      .sorterCases = baseAreaSorterCases(),
                                      .singleTapVariants = baseAreaSingleTapVariants(),
                                      .bufferMemories = 1,
                                      .pixelBits = 30};

const CameraPortTraits kCameraPort{
    .formats = colourOutputFormats(TwelveBitColour::WithoutTrash),
    .refusedFormats = {3, 9, 1},
    .absentFormat = "FG_COL42",
    .maxBits = 16,
    .pixelDepth = 12,
    .trashOnDmaZero = true,
    .memories = 1,
    // The medium mode takes 2 for 8-bit components, 0 and 1 for the wider ones.
    .cameraTypes = {{214, 2}, {216, 0}, {218, 1}},
    // Gray medium, base-configuration, full RGB and unknown types.
    .refusedCameraTypes = {208, 220, 8, 322, 0},
    .cameraTypeTarget = "Camera_MediumMode",
    .pixelClocks = velk::applets::PixelClocks::ChipsXY,
};

// What Info answers without an instance.
const InfoTraits kInfo{
    .description =
        "Advanced Travenne with 12Bit image processing per component, white balancing and lookup table for "
        "one Camera Link MEDIUM configuration RGB area scan camera with high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.095326",
    .numbers =
        {
            {848, 0, 0, 1},       {2816, 0, 0, 1},      {1045, 0, 0, 1},      {1792, 0, 0, 1},      {1872, 0, 0, 1},
            {1888, 0, 0, 1},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4624, 0, 0, 1},      {4624, 1, 0, -2070},
            {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4672, 0, 0, 0},      {4688, 0, 0, 1},      {4704, 0, 0, 10},
            {4704, 1, 0, -2070},  {4609, 0, 0, -2130},  {5000, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // Names of the two-camera, gray and Bayer applets.
    .foreignParameters = {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_VALUE", "FG_BAYERINIT"},
    .events = oneCameraAreaScanEvents(),
    .foreignEvents = oneCameraForeignEvents(),
};

const AppletTraits kIstrovan{
    .name = "Istrovan",
    .design = "applets/Istrovan/Istrovan.hap",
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

const bool kRegistered = registerApplet(kIstrovan);

}  // namespace
}  // namespace velk::test
