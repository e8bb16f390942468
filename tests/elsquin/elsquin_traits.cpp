// Elsquin in the family suites: two line-scan RGB cameras and the board's
// shared I/O process. Its tap geometry (32,768 pixels, four resort selects)
// is tested in its own tests.
#include "applet_traits.h"
#include "sdk_ids.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 1, .startMode = 1, .maxPixelFrequency = 124.99999999999999};

const LookupTableTraits kLookupTable{
    .entries = 256,
    .inBits = 8,
    .outBits = 8,
    .colours = {{sdk::FG_LUT_VALUE_RED, "LookupTable_R_LUTcontent", "[red]", 0},
                {sdk::FG_LUT_VALUE_GREEN, "LookupTable_G_LUTcontent", "[green]", 1},
                {sdk::FG_LUT_VALUE_BLUE, "LookupTable_B_LUTcontent", "[blue]", 2}},
    .enableRest = nullptr,
    .startsEnabled = true,
};

const DebugTraits kDebug{.sources = {{"CameraIn", "Debug_CameraIn", true, 16777215},
                                     {"LutOut", "Debug_LutOut", false, 0}},
                         .insertReadsMode = true};

const ConfigTraits kConfig{
    .startFile = "elsquin_start.wqf",
    .keys = 121,
    // The first camera-control line of each camera drives from its own ExSync.
    .cameraLines = {{"", "FG_CC1_SOURCE=2000;", "FG_CC1_SOURCE=2010;"}},
    .storedOnLoad = {{"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=2048;"},
                     {"[Port B]", "FG_LINEPERIODE=200;", "FG_LINEPERIODE=123.5;"},
                     {"[Port B]", "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='rgb.lut';"}},
    // A camera-control line is saved as its legacy code as well, which a
    // load applies last; a line at a fixed level has one code whatever its
    // polarity, so the lines here carry signals.
    .awayFromDefaults = {
        {"FG_WIDTH", 0, 1001},
        {"FG_HEIGHT", 0, 512},
        {"FG_YOFFSET", 1, 8},
        {"FG_TAPGEOMETRY", 1, 34603008},           // FG_GEOMETRY_2X
        {"FG_IMG_SELECT_PERIOD", 1, 4},
        {"FG_SCALINGFACTOR_RED", 0, 1.5, true},
        {"FG_SCALINGFACTOR_BLUE", 1, 0.25, true},
        {"FG_LINETRIGGERDEBOUNCING", 0, 1.0, true},
        {"FG_LINEPERIODE", 1, 100.0, true},
        {"FG_LINEEXPOSURE", 1, 50.0, true},
        {"FG_LINETRIGGERDELAY", 1, 20.0, true},
        {"FG_LINE_DOWNSCALE", 0, 3},
        {"FG_LINETRIGGERMODE", 0, 2},              // ASYNC_TRIGGER
        {"FG_SHAFTENCODERON", 0, 1},
        {"FG_SHAFTENCODERMODE", 0, 2},
        {"FG_IMGTRIGGERMODE", 1, 8},               // ASYNC_TRIGGER_MULTIFRAME
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", 1, 300},
        {"FG_SHAFTENCODERINSRC", 1, 17},           // TRGINSRC_FRONT_GPI_1
        {"FG_IMGTRIGGERINSRC", 0, 2},              // TRGINSRC_GPI_2
        {"FG_IMGTRIGGERDEBOUNCING", 1, 2.5, true},
        {"FG_STROBEPULSEDELAY", 0, 100},
        {"FG_FLASH_POLARITY", 1, 0},
        {"FG_CC2_SOURCE", 1, 4},                   // GND
        {"FG_CC3_SOURCE", 0, 2001},                // FG_SIGNAL_CAM0_EXSYNC2, saved as CC_NOT_PRESCALER
        {"FG_CC3_POLARITY", 0, 0},
        {"FG_TRIGGEROUT_GPO_2_SOURCE", 0, 5},      // VCC
        {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 1, 0},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", 1, 2001},  // FG_SIGNAL_CAM0_EXSYNC2
        {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 0, 0},
        {"FG_CAMERASIMULATOR_ENABLE", 1, 1},
        {"FG_CAMERASIMULATOR_WIDTH", 1, 1000},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 0, 2},  // frame rate
        {"FG_CAMERASIMULATOR_FRAMERATE", 0, 5.0, true},
        {"FG_PROCESSING_GAIN", 0, 1.5, true},
    },
};

const DispatchTraits kDispatch{
    .cqParameters = 232,
    // The debug source count and two sources of three texts.
    .selfDescription = 7,
    .events = 36,
    .parameters = 173,
    .readOnlyNames = 54,
    .descriptionTexts = 148,  // the debug names share one, the analyzers share theirs
    .describedName = "FG_TIMEOUT",
    .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value.",
    .registers = {{"DRA_LineControl", 1000008},
                  {"DRA_DesignRevision", 1000024},
                  {"DRA_LineCounter", 1000040},
                  {"DRA_Heartbeat", 1000056}},
    .foreignIds = {sdk::FG_AREATRIGGERMODE, sdk::FG_LUT_VALUE, sdk::FG_BITALIGNMENT},
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "6d2e90b4-31c7-4f0a-9e85-2b7c14a3f960",
    .buildTime = "2026-11-27 15:12:08",
    .temperature = 51.5,
    .dna = 0x0051c4e7a90b3f26u,
};

// One format, kept only: the design has no output stage. The one camera
// type reaches no design parameter.
const CameraPortTraits kCameraPort{
    .formats = {{"FG_COL24", 2, 8, false}},
    .refusedFormats = {3, 0, 6},
    .absentFormat = "FG_GRAY",
    .maxBits = 8,
    .pixelDepth = 8,
    .trashOnDmaZero = false,
    .memories = 1,
    .cameraTypes = {},
    .refusedCameraTypes = {108, 0},
    .outputStage = false,
};

const LineTriggerTraits kLineTrigger{};
const ImageTriggerTraits kImageTrigger{};
const IoMappingTraits kIoMapping{};

const AppletTraits kElsquin{
    .name = "Elsquin",
    .design = "applets/Elsquin/Elsquin.hap",
    .cameras = 2,
    .simulator = &kSimulator,
    .lookupTable = &kLookupTable,
    .debug = &kDebug,
    .config = &kConfig,
    .dispatch = &kDispatch,
    .identity = &kIdentity,
    .cameraPort = &kCameraPort,
    .lineTrigger = &kLineTrigger,
    .imageTrigger = &kImageTrigger,
    .ioMapping = &kIoMapping,
};

const bool kRegistered = registerApplet(kElsquin);

}  // namespace
}  // namespace velk::test
