// Jarnwell in the family suites: one medium line-scan gray camera and the
// board's I/O process.
#include "applet_traits.h"
#include "sdk_ids.h"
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
    .registers = lineScanDesignRegisters(),
    .foreignIds = {sdk::FG_AREATRIGGERMODE},  // of area-scan applets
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
    .formats = grayOutputFormats(TwelveBitGray::WithTrash),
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

const IdentityTraits kIdentity = lineScanDesignIdentity("a12b5fd5-6660-4100-a737-6d8d950435ac", "2026-12-01 16:21:05");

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
