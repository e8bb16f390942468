// Nerrow in the family suites: one full-configuration area-scan camera with
// a Bayer colour filter (process 0, port 0) and the board's trigger and I/O
// in process 1.
#include "applet_traits.h"
#include "sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

const SimulatorTraits kSimulator{.pixelsPerClock = 8, .startMode = 2, .maxPixelFrequency = 999.9999999999999};

const LookupTableTraits kLookupTable = lookupTableInPath(10, 10, rgbLutColours());

const DebugTraits kDebug{
    .sources = areaScanDebugSources(1023, 1023), .insertReadsMode = true, .missingPixelNodeZeroes = true};

const ConfigTraits kConfig{
    .startFile = "nerrow_start.wqf",
    .keys = 90,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port A]", "FG_LUT_CUSTOM_FILE='/data/curve.lut';",
                                     {"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=1004;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 0, 512},
            {"FG_XOFFSET", 0, 16},
            {"FG_TAPGEOMETRY", 0, 69206016},  // FG_GEOMETRY_4X2
            {"FG_FORMAT", 0, 5},              // FG_COL30
            {"FG_BAYERINIT", 0, 1},           // BlueFollowedByGreen
            {"FG_IMG_SELECT_PERIOD", 0, 4},
            // The gaps the file keeps as in effect: a frame gap set in
            // pixel-frequency mode stays in effect in line-rate mode.
            {"FG_CAMERASIMULATOR_SELECT_MODE", 0, 0},
            {"FG_CAMERASIMULATOR_LINE_GAP", 0, 16},
            {"FG_CAMERASIMULATOR_FRAME_GAP", 0, 16},
        },
        areaProcessingAndTriggerSettings(0), areaSimulatorSettings(0)),
};

const DispatchTraits kDispatch{
    .cqParameters = 149,
    // The debug source count and three sources of three texts, the format
    // count, the maximum bits, three inputs of two texts and two trash switches.
    .selfDescription = 20,
    .events = 32,
    .parameters = 160,
    .readOnlyNames = 57,
    .descriptionTexts = 117,
    .describedName = "FG_WIDTH",
    .description = "Image width of the acquisition ROI.",
    .registers = areaScanDesignRegisters(),
    // Of line-scan applets, of a second camera and of gray or base-configuration cameras.
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE, sdk::FG_SENSORHEIGHT, sdk::FG_LUT_VALUE,
                   sdk::FG_CAMERA_LINK_PIXEL_CLOCK},
};

const IdentityTraits kIdentity{
    .version = 2,
    .revision = 1,
    .appletId = "6c54f875-1448-473f-8784-10198460087c",
    .buildTime = "2026-12-14 15:31:06",
    .temperature = 47.25,
    .dna = 0x0051c7e2a49d3f06u,
};

const AreaTriggerTraits kAreaTrigger{};

// The full configuration's frame in the sorter: a ten-entry table whose
// zones split the line, each tap's part rounded up to eight pixels (from the
// right the zones come in reverse, each mirrored), the 4X2E resort switch
// kept off, widths and offsets in steps of 8, no sensor height and no
// readout from the bottom.
const AreaGeometryTraits kAreaGeometry = [] {
    const auto sorter = [](std::uint32_t width, std::uint32_t translate, std::uint32_t tapWidth, std::uint32_t taps,
                           std::uint32_t dummies, const char* order, const char* mirror) {
        return lineSorterWrites(LineSorterLayout::TenEntries,
                                {width, translate, tapWidth, taps, dummies, order, mirror, {}});
    };
    constexpr std::int32_t k1X8 = 0x1800000, k4X2 = 0x4200000, k4X2E = 0x4210000, k8X = 0x8100000;
    const std::vector<Setting> sensor2048FromRight = {{sdk::FG_SENSORWIDTH, 2048}, {sdk::FG_VANTAGEPOINT, 1}};
    return AreaGeometryTraits{
        .minHeight = 4,
        .minWidth = 16,
        .xAlignment = 8,
        .frameInTheSorter = true,
        .startGeometry = k1X8,
        .twoZoneGeometry = k4X2,
        .sorterCases =
            {
                {"4X2 from the left", {{sdk::FG_SENSORWIDTH, 2048}}, k4X2,
                 sorter(2560, 0, 512, 5, 1, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0")},
                {"4X2 from the right", sensor2048FromRight, k4X2,
                 sorter(2560, 1, 512, 5, 1, "3 2 1 0 4 5 6 7 8 8", "1 1 1 1 0 0 0 0 0 0")},
                // The 4X2E camera's own mirror flags; the design's 4X2E resort stays off.
                {"4X2E from the right", sensor2048FromRight, k4X2E,
                 sorter(2560, 1, 512, 5, 1, "3 2 1 0 4 5 6 7 8 8", "1 1 0 0 0 0 0 1 1 0")},
                // Eight zones of 256 on ten taps, two of them dummies.
                {"8X from the right", sensor2048FromRight, k8X,
                 sorter(2560, 1, 256, 10, 1, "7 6 5 4 3 2 1 0 8 8", "1 1 1 1 1 1 1 1 0 0")},
                // One zone read from the right takes the sensor: 1030 rounds up to 1032.
                {"1X8 from the right", {{sdk::FG_SENSORWIDTH, 1030}, {sdk::FG_VANTAGEPOINT, 1}}, k1X8,
                 sorter(1032, 1, 1030, 1, 0, "0 1 2 3 4 5 6 7 8 8", "1 0 0 0 0 0 0 0 0 0")},
                // From the left one zone ends with the region, whatever the sensor width.
                {"1X8 from the left", {{sdk::FG_SENSORWIDTH, 16}, {sdk::FG_WIDTH, 1000}}, k1X8,
                 sorter(1000, 0, 1000, 1, 0, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0")},
            },
        .bufferMemories = 1,
    };
}();

const CameraPortTraits kCameraPort{
    .formats = {{"FG_COL24", 2, 8, false}, {"FG_COL30", 5, 10, true}, {"FG_COL48", 6, 16, true}},
    .refusedFormats = {3, 21, 1, 7},
    .absentFormat = "FG_COL36",
    .maxBits = 16,
    .pixelDepth = 10,
    .trashOnDmaZero = true,
    .memories = 1,
    .cameraTypes = {{311, 3}, {308, 0}, {310, 1}},
    .refusedCameraTypes = {8, 108, 309},
    .cameraTypeTarget = "Camera_FullMode",
    .pixelClockPerChip = true,
    .pixelClockChipZ = true,
};

const AppletTraits kNerrow{
    .name = "Nerrow",
    .design = "applets/Nerrow/Nerrow.hap",
    .cameras = 1,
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

const bool kRegistered = registerApplet(kNerrow);

}  // namespace
}  // namespace velk::test
