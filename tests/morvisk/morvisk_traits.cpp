// Morvisk in the family suites: one Camera Link full line-scan gray camera
// and the board's I/O process.
#include "applet_traits.h"
#include "sdk_ids.h"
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
    .cqParameters = 142,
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
    .refusedCameraTypes = {},
    .pixelClockPerChip = true,
    .pixelClockChipZ = true,
};

// The line and image trigger suites run for the one camera; the I/O and
// line geometry suites take Castrel's two cameras and limits as the
// family's (tests/morvisk covers what Morvisk's layout and camera change).
const LineTriggerTraits kLineTrigger{};
const ImageTriggerTraits kImageTrigger{};

const IdentityTraits kIdentity = lineScanDesignIdentity("e4e7bb1c-3bc0-4a67-8004-c2b9db8e928a", "2026-12-02 09:42:36");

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
    .lineTrigger = &kLineTrigger,
    .imageTrigger = &kImageTrigger,
};

const bool kRegistered = registerApplet(kMorvisk);

}  // namespace
}  // namespace velk::test
