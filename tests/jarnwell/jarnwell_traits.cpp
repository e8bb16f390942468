// Jarnwell in the family suites: one medium line-scan gray camera and the
// board's I/O process.
#include "applet_traits.h"
#include "sdk_ids.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 1, .maxPixelFrequency = 499.99999999999994};

const LookupTableTraits kLookupTable{
    .entries = 4096,
    .inBits = 12,
    .outBits = 12,
    .colours = {{sdk::FG_LUT_VALUE, "LookupTable_LookupTable_LUTcontent", "[gray]", 3}},
    .enableRest = nullptr,
    .startsEnabled = true,
};

const DebugTraits kDebug{.sources = {{"CameraIn", "Debug_CameraIn", true, 65535},
                                     {"LutOut", "Debug_LutOut", false, 0}},
                         .insertReadsMode = true};

const ConfigTraits kConfig{
    .startFile = "jarnwell_start.wqf",
    .keys = 120,
    .cameraLines = {},
    .storedOnLoad = {{"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=2048;"},
                     {"[Port A]", "FG_LINEPERIODE=200;", "FG_LINEPERIODE=123.5;"},
                     {"[Port A]", "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='gray.lut';"}},
    // A camera-control line is saved as its legacy code as well, which a
    // load applies last; a line at a fixed level has one code whatever its
    // polarity, so the lines here carry signals.
    .awayFromDefaults = {
        {"FG_CAMERA_LINK_CAMTYPE", 0, 220},        // FG_CL_MEDIUM_3_TAP_12_BIT
        {"FG_WIDTH", 0, 1000},
        {"FG_HEIGHT", 0, 512},
        {"FG_YOFFSET", 0, 8},
        {"FG_FORMAT", 0, 1},                       // FG_GRAY16
        {"FG_BITALIGNMENT", 0, 1},                 // FG_LEFT_ALIGNED
        {"FG_IMG_SELECT_PERIOD", 0, 4},
        {"FG_LINETRIGGERDEBOUNCING", 0, 1.0, true},
        {"FG_LINEPERIODE", 0, 100.0, true},
        {"FG_LINEEXPOSURE", 0, 50.0, true},
        {"FG_LINETRIGGERDELAY", 0, 20.0, true},
        {"FG_LINE_DOWNSCALE", 0, 3},
        {"FG_LINETRIGGERMODE", 0, 2},              // ASYNC_TRIGGER
        {"FG_SHAFTENCODERON", 0, 1},
        {"FG_SHAFTENCODERMODE", 0, 2},
        {"FG_IMGTRIGGERMODE", 0, 8},               // ASYNC_TRIGGER_MULTIFRAME
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", 0, 300},
        {"FG_SHAFTENCODERINSRC", 0, 17},           // TRGINSRC_FRONT_GPI_1
        {"FG_IMGTRIGGERINSRC", 0, 2},              // TRGINSRC_GPI_2
        {"FG_IMGTRIGGERDEBOUNCING", 0, 2.5, true},
        {"FG_STROBEPULSEDELAY", 0, 100},
        {"FG_FLASH_POLARITY", 0, 0},
        {"FG_CC2_SOURCE", 0, 4},                   // GND
        {"FG_CC3_SOURCE", 0, 2001},                // FG_SIGNAL_CAM0_EXSYNC2, saved as CC_NOT_PRESCALER
        {"FG_CC3_POLARITY", 0, 0},
        {"FG_TRIGGEROUT_GPO_2_SOURCE", 0, 5},      // VCC
        {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 0, 0},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", 0, 2001},  // FG_SIGNAL_CAM0_EXSYNC2
        {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 0, 0},
        {"FG_CAMERASIMULATOR_ENABLE", 0, 1},
        {"FG_CAMERASIMULATOR_WIDTH", 0, 1000},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 0, 2},  // frame rate
        {"FG_CAMERASIMULATOR_FRAMERATE", 0, 5.0, true},
        {"FG_PROCESSING_GAIN", 0, 1.5, true},
    },
};

const DispatchTraits kDispatch{
    .cqParameters = 156,
    // The debug source count and two sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and three trash switches.
    .selfDescription = 20,
    .events = 31,
    .parameters = 171,
    .readOnlyNames = 55,
    .descriptionTexts = 146,  // the debug names share one
    .describedName = "FG_TIMEOUT",
    .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value.",
    .registers = {{"DRA_LineControl", 1000008},
                  {"DRA_DesignRevision", 1000024},
                  {"DRA_LineCounter", 1000040},
                  {"DRA_Heartbeat", 1000056}},
    .foreignIds = {sdk::FG_AREATRIGGERMODE},  // of area-scan applets
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "6d2e90b4-31c7-4f0a-9e85-2b7c14a3f960",
    .buildTime = "2026-11-27 15:12:08",
    .temperature = 51.5,
    .dna = 0x0051c4e7a90b3f26u,
};

const LineGeometryTraits kLineGeometry{
    .maxLine = 49136,
    .xAlignment = 8,
    .typeSwitch = {{220, 1}, {208, 2}},
};
const LineTriggerTraits kLineTrigger{};
const ImageTriggerTraits kImageTrigger{};
const IoMappingTraits kIoMapping{};

const CameraPortTraits kCameraPort{
    .formats = {{"FG_GRAY", 3, 8, false}, {"FG_GRAY10", 21, 10, true}, {"FG_GRAY12", 22, 12, true},
                {"FG_GRAY16", 1, 16, true}},
    .refusedFormats = {2, 0, 6},
    .absentFormat = "FG_GRAY14",
    .maxBits = 16,
    .pixelDepth = 12,
    .trashOnDmaZero = false,
    .memories = 1,
    .cameraTypes = {},
    .refusedCameraTypes = {},
    .cameraTypeTarget = "Camera_MediumMode",
    .pixelClockPerChip = true,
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
};

const bool kRegistered = registerApplet(kJarnwell);

}  // namespace
}  // namespace velk::test
