// Gorrant in the family suites: one Camera Link medium line-scan RGB camera
// and the board's I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 2, .startMode = 1, .maxPixelFrequency = 249.99999999999997};

const LookupTableTraits kLookupTable = lookupTableInPath(12, 12, rgbLutColours());

// An insert goes to the selected source without reading its operation mode.
const DebugTraits kDebug{.sources = lineScanDebugSources(1073741823), .insertReadsMode = false};

const ConfigTraits kConfig{
    .startFile = "gorrant_start.wqf",
    .keys = 123,
    .cameraLines = {},
    .storedOnLoad = lineScanStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='rgb.lut';"),
    .awayFromDefaults = joinSettings(
        {
            {"FG_CAMERA_LINK_CAMTYPE", 0, 218},  // FG_CL_MEDIUM_RGB_36
            {"FG_TAPGEOMETRY", 0, 0x2100000},    // FG_GEOMETRY_2X
            {"FG_SENSORWIDTH", 0, 4096},
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_YOFFSET", 0, 8},
            {"FG_FORMAT", 0, 7},                 // FG_COL36
            {"FG_BITALIGNMENT", 0, 0},           // FG_RIGHT_ALIGNED
            {"FG_IMG_SELECT_PERIOD", 0, 4},
            {"FG_SCALINGFACTOR_RED", 0, 1.5, true},
            {"FG_SCALINGFACTOR_GREEN", 0, 0.25, true},
        },
        lineScanFamilySettings(0)),
};

const DispatchTraits kDispatch{
    // The debug source count and two sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and three trash switches.
    .selfDescription = 20,
    .events = 31,
    .parameters = 176,
    .readOnlyNames = 55,
    .descriptionTexts = 151,  // the debug names share one, the analyzers share theirs
    .describedName = "FG_LUT_VALUE_GREEN",
    .description = "Field with green LUT Values.",
    .registers = lineScanDesignRegisters(),
    .foreignIds = {sdk::FG_AREATRIGGERMODE, sdk::FG_LUT_VALUE, sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z},
};

const IdentityTraits kIdentity = lineScanDesignIdentity("536e82cf-b553-4609-a102-18e9a1894fec", "2026-12-14 15:31:08");

// Colour inputs of 8, 10, 12 and 16 bits, the wider three with a trash
// switch. The medium RGB types themselves are the geometry family's.
const CameraPortTraits kCameraPort{
    .formats = colourOutputFormats(TwelveBitColour::WithTrash),
    .refusedFormats = {3, 1, 0, 9},
    .absentFormat = "FG_COL42",
    .maxBits = 16,
    .pixelDepth = 12,
    .trashOnDmaZero = false,
    .memories = 1,
    .cameraTypes = {},
    // Gray medium, full RGB, base RGB and unknown types.
    .refusedCameraTypes = {208, 322, 500, 0},
    .cameraTypeTarget = "Camera_MediumMode",
    .pixelClocks = velk::applets::PixelClocks::ChipsXY,
};

// Lines of up to 32768 pixels in steps of 4; the medium RGB types write the
// medium mode (the 24-bit type 2, the wider ones 0 and 1); the four-tap
// sorter of sixteen selects has no count of dummy taps, and so no 3X.
const LineGeometryTraits kLineGeometry{
    .maxLine = 32768,
    .xAlignment = 4,
    .typeSwitch = {{218, 1}, {214, 2}, {216, 0}},
    .sorter = LineSorterLayout::SixteenSelectsWithoutDummyTaps,
    .sorterCases = sixteenSelectSorterCases(LineSorterLayout::SixteenSelectsWithoutDummyTaps),
    .refusedGeometries = {0x3100000, 0x4110000},  // FG_GEOMETRY_3X, FG_GEOMETRY_4XE
};
const LineTriggerTraits kLineTrigger{};
const ImageTriggerTraits kImageTrigger{};
const IoMappingTraits kIoMapping{};

// What Info answers without an instance.
const InfoTraits kInfo{
    .description =
        "Advanced Travenne with 8Bit image processing per component, white balancing and lookup table for "
        "one Camera Link MEDIUM configuration RGB line scan camera.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl",
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.095836",
    .numbers =
        {
            {848, 0, 0, 1},       {1040, 0, 0, 0},      {2816, 0, 0, 0},      {1045, 0, 0, 1},      {1792, 0, 0, 1},
            {1872, 0, 0, 1},      {1888, 0, 0, 1},      {2048, 0, 0, 131073}, {2176, 0, 0, 30097},  {4624, 0, 0, 1},
            {4624, 1, 0, -2070},  {4656, 0, 0, 0},      {4656, 0, 1, -2070},  {4704, 0, 0, 10},     {4704, 1, 0, -2070},
            {4609, 0, 0, -2130},  {5000, 0, 0, -2130},
        },
};

const LookupTraits kLookup{
    // A full camera's third chip, the gray table and the base camera's one clock.
    .foreignParameters = {"FG_CAMERA_LINK_PIXEL_CLOCK_Z", "FG_LUT_VALUE", "FG_CAMERA_LINK_PIXEL_CLOCK"},
    .events = joinEvents(lineScanFirstCameraEvents(),
                         std::vector<EventRow>{{"FG_TRIGGER_INPUT7_FALLING", eventBit(15)},
                                               {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(25)},
                                               {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(30), "FG_CUSTOM_SIGNAL_EVENT_1"}}),
    .foreignEvents = {"FG_OVERFLOW_CAM1", "FG_START_OF_FRAME_CAM_PORT_1", "fg_overflow_cam0"},
};

const AppletTraits kGorrant{
    .name = "Gorrant",
    .design = "applets/Gorrant/Gorrant.hap",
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

const bool kRegistered = registerApplet(kGorrant);

}  // namespace
}  // namespace velk::test
