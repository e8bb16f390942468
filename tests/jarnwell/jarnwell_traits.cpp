// Jarnwell in the family suites: one medium line-scan gray camera and the
// board's I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 1, .maxPixelFrequency = 499.99999999999994};

const LookupTableTraits kLookupTable = lookupTableInPath(12, 12, grayLutColours());

const DebugTraits kDebug{.sources = lineScanDebugSources(65535), .insertReadsMode = true};

const ConfigTraits kConfig{
    .startFile = "jarnwell_start.wqf",
    .keys = 120,
    .cameraLines = {},
    .storedOnLoad = lineScanStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='gray.lut';"),
    .awayFromDefaults = joinSettings(
        {
            {"FG_CAMERA_LINK_CAMTYPE", 0, 220},  // FG_CL_MEDIUM_3_TAP_12_BIT
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_YOFFSET", 0, 8},
            {"FG_FORMAT", 0, 1},                 // FG_GRAY16
            {"FG_BITALIGNMENT", 0, 1},           // FG_LEFT_ALIGNED
            {"FG_IMG_SELECT_PERIOD", 0, 4},
        },
        lineScanFamilySettings(0)),
};

const DispatchTraits kDispatch{
    // The debug source count and two sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and three trash switches.
    .selfDescription = 20,
    .events = 31,
    .parameters = 171,
    .readOnlyNames = 55,
    .descriptionTexts = 146,  // the debug names share one
    .describedName = "FG_TIMEOUT",
    .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value.",
    .registers = lineScanDesignRegisters(),
    .foreignIds = {sdk::FG_AREATRIGGERMODE},  // of area-scan applets
};

// A medium camera's line of 49136 pixels in steps of 8, its five types as
// the camera input's medium-mode codes, and the four-tap geometries it adds
// to the sorter: 4000 / 4 taps of 1000 pixels, the selects reversed in
// groups of four from the right.
const LineGeometryTraits kLineGeometry = [] {
    const std::vector<Setting> sensor4000 = {{sdk::FG_SENSORWIDTH, 4000}, {sdk::FG_WIDTH, 4000}};
    const std::vector<Setting> sensor4000FromRight = {
        {sdk::FG_SENSORWIDTH, 4000}, {sdk::FG_WIDTH, 4000}, {sdk::FG_VANTAGEPOINT, 1}};
    LineGeometryTraits geometry{
        .maxLine = 49136,
        .xAlignment = 8,
        .typeSwitch = {{220, 1}, {219, 0}, {212, 4}, {210, 3}, {208, 2}},
        .sorterCases = sixteenSelectSorterCases(),
        .refusedGeometries = {0x4400000},
    };
    geometry.sorterCases.insert(
        geometry.sorterCases.end(),
        {
            {"4XE", sensor4000, 0x4110000,
             {4000, 0, 1000, 4, 0, "0 1 2 3", "0 0 1 1", {0, 4, 8, 12, 1, 5, 9, 13, 14, 10, 6, 2, 15, 11, 7, 3}}},
            {"4XE from the right", sensor4000FromRight, 0x4110000,
             {4000, 1, 1000, 4, 0, "3 2 1 0", "1 1 0 0", {12, 8, 4, 0, 13, 9, 5, 1, 2, 6, 10, 14, 3, 7, 11, 15}}},
            {"4X2", sensor4000, 0x4200000,
             {4000, 0, 1000, 4, 0, "0 1 2 3", "0 0 0 0", {0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15}}},
            {"4X2E", sensor4000, 0x4210000,
             {4000, 0, 1000, 4, 0, "0 1 2 3", "0 0 1 1", {0, 1, 8, 9, 2, 3, 10, 11, 13, 12, 5, 4, 15, 14, 7, 6}}},
        });
    return geometry;
}();
const LineTriggerTraits kLineTrigger{};
const ImageTriggerTraits kImageTrigger{};
const IoMappingTraits kIoMapping{};

const CameraPortTraits kCameraPort{
    .formats = grayOutputFormats(TwelveBitGray::WithTrash),
    .refusedFormats = {2, 0, 6},
    .absentFormat = "FG_GRAY14",
    .maxBits = 16,
    .pixelDepth = 12,
    .trashOnDmaZero = false,
    .memories = 1,
    .cameraTypes = {},
    // Base, colour and unknown types.
    .refusedCameraTypes = {8, 108, 120, 214, 218, 0},
    .cameraTypeTarget = "Camera_MediumMode",
    .pixelClocks = velk::applets::PixelClocks::ChipsXY,
};

const IdentityTraits kIdentity = lineScanDesignIdentity("a12b5fd5-6660-4100-a737-6d8d950435ac", "2026-12-01 16:21:05");

// What Info answers without an instance.
const InfoTraits kInfo{
    .description =
        "Advanced Travenne with up to 12Bit image processing and lookup table for one Camera Link Medium "
        "grayscale line scan cameras.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.095601",
    .numbers =
        {
            {848, 0, 0, 0},       {2816, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 1},      {1872, 0, 0, 1},
            {1888, 0, 0, 1},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4624, 0, 0, 1},      {4624, 1, 0, -2070},
            {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4704, 0, 0, 9},      {4704, 1, 0, -2070},  {4609, 0, 0, -2130},
            {12345, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // The two-camera and switchable-table names.
    .foreignParameters = {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_ENABLE"},
    .events = joinEvents(lineScanFirstCameraEvents(),
                         std::vector<EventRow>{{"FG_TRIGGER_INPUT7_FALLING", eventBit(15)},
                                               {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(25)},
                                               {"FG_CUSTOM_SIGNAL_EVENT_0", eventBit(29)},
                                               {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(30), "FG_CUSTOM_SIGNAL_EVENT_1"}}),
    .foreignEvents = {"FG_OVERFLOW_CAM1", "FG_START_OF_FRAME_CAM_PORT_1", "fg_overflow_cam0"},
};

const AppletTraits kJarnwell{
    .name = "Jarnwell",
    .design = "applets/Jarnwell/Jarnwell.hap",
    .cameras = 1,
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

const bool kRegistered = registerApplet(kJarnwell);

}  // namespace
}  // namespace velk::test
