// Morvisk in the family suites: one Camera Link full line-scan gray camera
// and the board's I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 8, .startMode = 1, .maxPixelFrequency = 999.9999999999999};

const LookupTableTraits kLookupTable = lookupTableInPath(10, 10, grayLutColours());

const DebugTraits kDebug{.sources = lineScanDebugSources(65535), .insertReadsMode = true};

const ConfigTraits kConfig{
    .startFile = "morvisk_start.wqf",
    .keys = 120,
    .cameraLines = {},
    .storedOnLoad = lineScanStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='gray.lut';"),
    .awayFromDefaults = joinSettings(
        {
            {"FG_CAMERA_LINK_CAMTYPE", 0, 311},  // FG_CL_FULL_8_TAP_10_BIT
            {"FG_TAPGEOMETRY", 0, 0x4210000},    // FG_GEOMETRY_4X2E
            {"FG_SENSORWIDTH", 0, 4096},
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_YOFFSET", 0, 8},
            {"FG_FORMAT", 0, 1},                 // FG_GRAY16
            {"FG_BITALIGNMENT", 0, 0},           // FG_RIGHT_ALIGNED
            {"FG_IMG_SELECT_PERIOD", 0, 4},
        },
        lineScanFamilySettings(0)),
};

const DispatchTraits kDispatch{
    // The debug source count and two sources of three texts, the format
    // count, the maximum bits, three inputs of two texts and two trash switches.
    .selfDescription = 17,
    .events = 31,
    .parameters = 172,
    .readOnlyNames = 56,
    .descriptionTexts = 147,  // the debug names share one
    .describedName = "FG_WIDTH",
    .description = "Image width of the acquisition ROI.",
    .registers = lineScanDesignRegisters(),
    .foreignIds = {sdk::FG_AREATRIGGERMODE, sdk::FG_LUT_ENABLE, sdk::FG_CAMERA_LINK_PIXEL_CLOCK},
};

const CameraPortTraits kCameraPort{
    .formats = grayOutputFormats(TwelveBitGray::Absent),
    .refusedFormats = {22, 2, 0, 6},
    .absentFormat = "FG_GRAY12",
    .maxBits = 16,
    .pixelDepth = 10,
    .trashOnDmaZero = false,
    .memories = 1,
    .cameraTypes = {},
    .refusedCameraTypes = {309, 108, 320},
    .cameraTypeTarget = "Camera_FullMode",
    .pixelClocks = velk::applets::PixelClocks::ChipsXYZ,
};

// A full camera's line of 52416 pixels in steps of 8, its three camera types
// (the input's codes skip 2) and the ten-entry sorter: the entries past the
// taps keep their preset (order 8, 8; the 4X2E mirror flags), and a one-zone
// line read from the left ends with the region.
const LineGeometryTraits kLineGeometry{
    .maxLine = 52416,
    .xAlignment = 8,
    .typeSwitch = {{311, 3}, {310, 1}, {308, 0}},
    .sorter = LineSorterLayout::TenEntries,
    .sorterCases =
        {
            {"1X10 from the left",
             {{sdk::FG_SENSORWIDTH, 4096}, {sdk::FG_WIDTH, 1000}, {sdk::FG_XOFFSET, 16}},
             0x1A00000,
             {1016, 0, 1016, 1, 0, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0", {}}},
            {"4X2 of an odd sensor",
             {{sdk::FG_WIDTH, 1000}, {sdk::FG_SENSORWIDTH, 1001}},
             0x4200000,
             {1280, 0, 250, 5, 1, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0", {}}},
            {"4X2E from the right",
             {{sdk::FG_VANTAGEPOINT, 1}},
             0x4210000,
             {1280, 1, 256, 5, 1, "3 2 1 0 4 5 6 7 8 8", "1 1 0 0 0 0 0 1 1 0", {}}},
            {"8X from the left",
             {{sdk::FG_SENSORWIDTH, 4100}},
             0x8100000,
             {5120, 0, 512, 10, 1, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0", {}}},
            {"8X from the right",
             {{sdk::FG_SENSORWIDTH, 4096}, {sdk::FG_VANTAGEPOINT, 1}},
             0x8100000,
             {5120, 1, 512, 10, 1, "7 6 5 4 3 2 1 0 8 8", "1 1 1 1 1 1 1 1 0 0", {}}},
            {"10X from the right",
             {{sdk::FG_WIDTH, 1000}, {sdk::FG_SENSORWIDTH, 1000}, {sdk::FG_VANTAGEPOINT, 1}},
             0xA100000,
             {1040, 1, 100, 10, 0, "9 8 7 6 5 4 3 2 1 0", "1 1 1 1 1 1 1 1 1 1", {}}},
        },
};

const LineTriggerTraits kLineTrigger{};
const ImageTriggerTraits kImageTrigger{};
const IoMappingTraits kIoMapping{};

const IdentityTraits kIdentity = lineScanDesignIdentity("e4e7bb1c-3bc0-4a67-8004-c2b9db8e928a", "2026-12-02 09:42:36");

// What Info answers without an instance.
const InfoTraits kInfo{
    .boardFamily = "Travenne:Line",
    .buildVersion = "2.1.0.3.20180718.094246",
    .numbers =
        {
            {2816, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 1},      {1872, 0, 0, 1},
            {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4656, 1, 0, -2070},
            {4704, 0, 0, 9},      {4704, 1, 0, -2070},  {4624, 0, 0, 1},      {4624, 1, 0, -2070},  {9999, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // The base camera's one pixel clock and the LUT switch.
    .foreignParameters = {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_ENABLE"},
    .events =
        joinEvents(lineScanFirstCameraEvents(), std::vector<EventRow>{{"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(30)}}),
    .foreignEvents = {"FG_OVERFLOW_CAM1", "FG_START_OF_LINE_CAM_PORT_1", "fg_overflow_cam0"},
};

const AppletTraits kMorvisk{
    .name = "Morvisk",
    .design = "applets/Morvisk/Morvisk.hap",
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

const bool kRegistered = registerApplet(kMorvisk);

}  // namespace
}  // namespace velk::test
