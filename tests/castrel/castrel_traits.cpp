// Castrel in the family suites: two line-scan gray cameras and the board's
// shared I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 3, .startMode = 1, .maxPixelFrequency = 375.0};

const LookupTableTraits kLookupTable = switchedGrayLookupTable(12, 16);

const DebugTraits kDebug{.sources = lineScanDebugSources(65535), .insertReadsMode = true};

const ConfigTraits kConfig{
    .startFile = "castrel_start.wqf",
    .keys = 121,
    // The first camera-control line of each camera drives from its own ExSync.
    .cameraLines = {{"", "FG_CC1_SOURCE=2000;", "FG_CC1_SOURCE=2010;"}},
    .storedOnLoad = lineScanStoredOnLoad("[Port B]", "FG_LUT_CUSTOM_FILE='gray.lut';"),
    .awayFromDefaults = joinSettings(
        {
            {"FG_CAMERA_LINK_CAMTYPE", 1, 110},  // FG_CL_SINGLETAP_10_BIT
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_YOFFSET", 1, 8},
            {"FG_FORMAT", 1, 1},                 // FG_GRAY16
            {"FG_BITALIGNMENT", 0, 1},           // FG_LEFT_ALIGNED
            {"FG_IMG_SELECT_PERIOD", 1, 4},
            {"FG_LUT_ENABLE", 0, 0},
        },
        lineScanFamilySettings(1)),
};

const DispatchTraits kDispatch{
    // The debug source count and two sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and three trash switches.
    .selfDescription = 20,
    .events = 36,
    .parameters = 171,
    .readOnlyNames = 54,
    .descriptionTexts = 146,  // the debug names share one
    .describedName = "FG_TIMEOUT",
    .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value.",
    .registers = lineScanDesignRegisters(),
    .foreignIds = {sdk::FG_AREATRIGGERMODE},  // of area-scan applets
};

const LineGeometryTraits kLineGeometry{.sorterCases = sixteenSelectSorterCases()};
const LineTriggerTraits kLineTrigger{};
const ImageTriggerTraits kImageTrigger{};
const IoMappingTraits kIoMapping{};

const CameraPortTraits kCameraPort{
    .formats = grayOutputFormats(TwelveBitGray::WithTrash),
    .refusedFormats = {2, 0, 6},
    .absentFormat = "FG_GRAY14",
    .maxBits = 16,
    .pixelDepth = 16,
    .trashOnDmaZero = false,
    .memories = 1,
    .cameraTypes = {},
    .refusedCameraTypes = {},
};

const IdentityTraits kIdentity = lineScanDesignIdentity("6d2e90b4-31c7-4f0a-9e85-2b7c14a3f960", "2026-11-27 15:12:08");

// What Info answers without an instance.
const InfoTraits kInfo{
    .boardFamily = "Travenne:Line",
    .buildVersion = "2.1.0.3.20180718.075641",
    .numbers =
        {
            {2816, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 2},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097},
            {4656, 1, 0, 1},      {4656, 1, 1, -2070},  {4656, 2, 0, -2070},  {4672, 1, 0, 1},      {4704, 0, 0, 9},
            {4704, 1, 0, 9},      {4704, 2, 0, -2070},  {4624, 1, 0, 1},      {12345, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // The area-scan name of the trigger input's polarity (id 8116 is the line-scan one's).
    .foreignParameters = {"FG_TRIGGERIN_POLARITY"},
    .events = joinEvents(lineScanFirstCameraEvents(),
                         std::vector<EventRow>{
                             {"FG_OVERFLOW_CAM1", eventBit(29), "FG_OVERFLOW_CAM1"},
                             {"FG_START_OF_LINE_CAM_PORT_1", eventBit(32)},
                             {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(35)},
                         }),
    // Not a design event, and a name in the wrong case.
    .foreignEvents = {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart", "fg_overflow_cam0"},
};

const AppletTraits kCastrel{
    .name = "Castrel",
    .design = "applets/Castrel/Castrel.hap",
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

const bool kRegistered = registerApplet(kCastrel);

}  // namespace
}  // namespace velk::test
