// Brenmoor in the family suites: two area-scan gray cameras and the board's
// shared trigger and I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 2, .maxPixelFrequency = 499.99999999999994};

const LookupTableTraits kLookupTable = switchedGrayLookupTable(12, 16);

const DebugTraits kDebug{.sources = areaScanDebugSources(65535, 65535), .insertReadsMode = false};

const ConfigTraits kConfig{
    .startFile = "brenmoor_start.wqf",
    .keys = 88,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port B]", "FG_LUT_CUSTOM_FILE='/data/gray.lut';",
                                     {"[Port A]", "FG_HEIGHT=1024;", "FG_HEIGHT=1;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 1, 1},
            {"FG_XOFFSET", 0, 16},
            {"FG_FORMAT", 1, 22},        // FG_GRAY12
            {"FG_BITALIGNMENT", 1, 0},   // FG_RIGHT_ALIGNED
            {"FG_IMG_SELECT_PERIOD", 1, 4},
            {"FG_LUT_ENABLE", 0, 1},
        },
        areaProcessingAndTriggerSettings(1), areaSimulatorSettings(1)),
};

const DispatchTraits kDispatch{
    // The debug source count and three sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and two trash switches.
    .selfDescription = 22,
    .events = 40,
    .parameters = 154,
    .readOnlyNames = 55,
    .descriptionTexts = 111,
    .describedName = "FG_WIDTH",
    .description = "Image width of the acquisition ROI.",
    .registers = areaScanDesignRegisters(),
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE, sdk::FG_BAYERINIT, sdk::FG_LUT_VALUE_RED},
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "c81d5e02-7a4f-4b93-9e16-20fb7d3a6c58",
    .buildTime = "2026-12-02 09:14:07",
    .temperature = 52.5,
    .dna = 0x00319b6e0c4d2a71u,
};

// Sensor and region may be a single line high; there is no Bayer stage.
const AreaGeometryTraits kAreaGeometry{.minHeight = 1,
                                      .bayerStage = false,
                                      .whiteBalance = nullptr,
                                      .sorterCases = baseAreaSorterCases(),
                                      .singleTapVariants = baseAreaSingleTapVariants()};
const AreaTriggerTraits kAreaTrigger{};

const CameraPortTraits kCameraPort{
    .formats = grayOutputFormats(TwelveBitGray::WithoutTrash),
    .refusedFormats = {2, 5, 6},
    .absentFormat = "FG_GRAY14",
    .maxBits = 16,
    .pixelDepth = 16,
    .trashOnDmaZero = false,
    .memories = 2,
    .cameraTypes = baseAreaCameraTypes(),
    .refusedCameraTypes = baseAreaRefusedCameraTypes(),
};

const AppletTraits kBrenmoor{
    .name = "Brenmoor",
    .design = "applets/Brenmoor/Brenmoor.hap",
    .cameras = 2,
    .simulator = &kSimulator,
    .lookupTable = &kLookupTable,
    .debug = &kDebug,
    .config = &kConfig,
    .dispatch = &kDispatch,
    .identity = &kIdentity,
    .cameraPort = &kCameraPort,
    .areaGeometry = &kAreaGeometry,
    .areaTrigger = &kAreaTrigger,
};

const bool kRegistered = registerApplet(kBrenmoor);

}  // namespace
}  // namespace velk::test
