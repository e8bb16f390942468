// Elsquin in the family suites: two line-scan RGB cameras and the board's
// shared I/O process. Its tap geometry (32,768 pixels, four resort selects)
// is tested in its own tests.
#include "applet_traits.h"
#include "sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 1, .startMode = 1, .maxPixelFrequency = 124.99999999999999};

const LookupTableTraits kLookupTable = lookupTableInPath(8, 8, rgbLutColours());

const DebugTraits kDebug{.sources = lineScanDebugSources(16777215), .insertReadsMode = true};

const ConfigTraits kConfig{
    .startFile = "elsquin_start.wqf",
    .keys = 121,
    // The first camera-control line of each camera drives from its own ExSync.
    .cameraLines = {{"", "FG_CC1_SOURCE=2000;", "FG_CC1_SOURCE=2010;"}},
    .storedOnLoad = lineScanStoredOnLoad("[Port B]", "FG_LUT_CUSTOM_FILE='rgb.lut';"),
    .awayFromDefaults = joinSettings(
        {
            {"FG_WIDTH", 0, 1001},
            {"FG_HEIGHT", 0, 512},
            {"FG_YOFFSET", 1, 8},
            {"FG_TAPGEOMETRY", 1, 34603008},  // FG_GEOMETRY_2X
            {"FG_IMG_SELECT_PERIOD", 1, 4},
            {"FG_SCALINGFACTOR_RED", 0, 1.5, true},
            {"FG_SCALINGFACTOR_BLUE", 1, 0.25, true},
        },
        lineScanFamilySettings(1)),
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
    .registers = lineScanDesignRegisters(),
    .foreignIds = {sdk::FG_AREATRIGGERMODE, sdk::FG_LUT_VALUE, sdk::FG_BITALIGNMENT},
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

const IdentityTraits kIdentity = lineScanDesignIdentity("66e89216-14ea-43e9-bc80-7d5aa41015ae", "2026-11-27 15:37:52");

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
