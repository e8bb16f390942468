// Faldrick in the family suites: one Camera Link full line-scan RGB camera
// and the board's I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 1, .maxPixelFrequency = 499.99999999999994};

const LookupTableTraits kLookupTable = lookupTableInPath(10, 10, rgbLutColours());

const DebugTraits kDebug{
    .sources = lineScanDebugSources(1073741823), .insertReadsMode = true, .missingPixelNodeZeroes = true};

const ConfigTraits kConfig{
    .startFile = "faldrick_start.wqf",
    .keys = 123,
    .cameraLines = {},
    .storedOnLoad = lineScanStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='rgb.lut';"),
    .awayFromDefaults = joinSettings(
        {
            {"FG_CAMERA_LINK_CAMTYPE", 0, 322},  // FG_CL_FULL_8_TAP_RGB_30
            {"FG_TAPGEOMETRY", 0, 0x2100000},    // FG_GEOMETRY_2X
            {"FG_SENSORWIDTH", 0, 4096},
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_YOFFSET", 0, 8},
            {"FG_FORMAT", 0, 5},                 // FG_COL30
            {"FG_BITALIGNMENT", 0, 0},           // FG_RIGHT_ALIGNED
            {"FG_IMG_SELECT_PERIOD", 0, 4},
            {"FG_SCALINGFACTOR_RED", 0, 1.5, true},
            {"FG_SCALINGFACTOR_GREEN", 0, 0.25, true},
        },
        lineScanFamilySettings(0)),
};

const DispatchTraits kDispatch{
    // The debug source count and two sources of three texts, the format
    // count, the maximum bits, three inputs of two texts and two trash switches.
    .selfDescription = 17,
    .events = 31,
    .parameters = 177,
    .readOnlyNames = 56,
    .descriptionTexts = 152,  // the debug names share one, the analyzers share theirs
    .describedName = "FG_LUT_VALUE_GREEN",
    .description = "Field with green LUT Values.",
    .registers = lineScanDesignRegisters(),
    .foreignIds = {sdk::FG_AREATRIGGERMODE, sdk::FG_LUT_VALUE, sdk::FG_CAMERA_LINK_PIXEL_CLOCK},
};

const IdentityTraits kIdentity = lineScanDesignIdentity("c73f84e6-e77b-4245-82f8-17aebe945c7b", "2026-11-27 15:47:51");

// Colour inputs of 8, 10 and 16 bits, the wider two with a trash switch.
// The camera types are the geometry family's.
const CameraPortTraits kCameraPort{
    .formats = colourOutputFormats(TwelveBitColour::Absent),
    .refusedFormats = {7, 3, 1, 0},
    .absentFormat = "FG_COL36",
    .maxBits = 16,
    .pixelDepth = 10,
    .trashOnDmaZero = false,
    .memories = 1,
    .cameraTypes = {},
    .refusedCameraTypes = {},
    .cameraTypeTarget = "Camera_FullMode",
    .pixelClocks = velk::applets::PixelClocks::ChipsXYZ,
};

// Lines of up to 32768 pixels in steps of 4; the RGB types write the full
// mode (322 skips code 2); the four-tap sorter of sixteen selects has no
// count of dummy taps, and so no 3X.
const LineGeometryTraits kLineGeometry{
    .maxLine = 32768,
    .xAlignment = 4,
    .typeSwitch = {{322, 3}, {320, 0}},
    .sorter = LineSorterLayout::SixteenSelectsWithoutDummyTaps,
    .sorterCases = sixteenSelectSorterCases(LineSorterLayout::SixteenSelectsWithoutDummyTaps),
    .refusedGeometries = {0x3100000},  // FG_GEOMETRY_3X
};
const LineTriggerTraits kLineTrigger{};
const ImageTriggerTraits kImageTrigger{};
const IoMappingTraits kIoMapping{};

// What Info answers without an instance.
const InfoTraits kInfo{
    .firstIdentifier = "a9f60102-ae95-444a-80f5-c5f06aeab984",
    .secondIdentifier = "153d5ba1-64a6-47e7-bfde-2f7e1034ba37",
    .description =
        "Advanced Travenne with 10Bit image processing per component, white balancing and lookup table "
        "for one Camera Link FULL configuration RGB line scan camera.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.094521",
    .numbers =
        {
            {848, 0, 0, 1},       {2816, 0, 0, 0},      {1040, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 1},
            {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4656, 1, 0, -2070},
            {4704, 0, 0, 10},     {4704, 1, 0, -2070},  {4624, 0, 0, 1},      {4624, 1, 0, -2070},  {9999, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // The gray table, the LUT switch and the base camera's one clock.
    .foreignParameters = {"FG_LUT_VALUE", "FG_LUT_ENABLE", "FG_CAMERA_LINK_PIXEL_CLOCK"},
    .events = joinEvents(
        lineScanFirstCameraEvents(),
        std::vector<EventRow>{{"FG_CUSTOM_SIGNAL_EVENT_0", eventBit(29)}, {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(30)}}),
    .foreignEvents = {"FG_OVERFLOW_CAM1", "FG_START_OF_LINE_CAM_PORT_1", "fg_overflow_cam0"},
};

const AppletTraits kFaldrick{
    .name = "Faldrick",
    .design = "applets/Faldrick/Faldrick.hap",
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

const bool kRegistered = registerApplet(kFaldrick);

}  // namespace
}  // namespace velk::test
