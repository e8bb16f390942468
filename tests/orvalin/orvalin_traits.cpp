// Orvalin in the family suites: two area-scan colour cameras and the board's
// shared trigger and I/O process.
#include "applet_traits.h"
#include "engine/sdk_ids.h"
#include "traits_rows.h"

namespace velk::test {
namespace {

namespace sdk = velk::applets::sdk;

// The simulator expectations that the family suites check this design against. Like every traits
// object here, it is a namespace-scope constant, so the pointers that kOrvalin holds to it stay
// valid for the whole test run.
const SimulatorTraits kSimulator{.pixelsPerClock = 4, .startMode = 2, .maxPixelFrequency = 499.99999999999994};

// Built by the shared helper from this design's two widths of 12 and the RGB colour set, so there
// is one table per colour.
const LookupTableTraits kLookupTable = lookupTableInPath(12, 12, rgbLutColours());

// 4095 is the all-ones value of 12 bits, and 16777215 is the all-ones value of 24 bits.
const DebugTraits kDebug{.sources = areaScanDebugSources(4095, 16777215), .insertReadsMode = false};

// The design's own five settings are joined with the shared area processing, trigger and simulator
// settings, and each helper is given 1.
const ConfigTraits kConfig{
    .startFile = "orvalin_start.wqf",
    .keys = 91,
    .cameraLines = {},
    .storedOnLoad = areaStoredOnLoad("[Port B]", "FG_LUT_CUSTOM_FILE='/data/curve.lut';",
                                     {"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=1000;"}),
    .awayFromDefaults = joinSettings(
        {
            {"FG_WIDTH", 0, 1000},
            {"FG_HEIGHT", 1, 512},
            {"FG_XOFFSET", 0, 16},
            {"FG_FORMAT", 1, 5},  // FG_COL30
            {"FG_IMG_SELECT_PERIOD", 1, 4},
        },
        areaProcessingAndTriggerSettings(1), areaSimulatorSettings(1)),
};

const DispatchTraits kDispatch{
    // The debug source count and three sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and two trash switches.
    .selfDescription = 22,
    .events = 40,
    .parameters = 159,
    .readOnlyNames = 55,
    .descriptionTexts = 116,
    .describedName = "FG_WIDTH",
    .description = "Width of the region of interest in pixels.",
    .registers = areaScanDesignRegisters(),
    .foreignIds = {sdk::FG_LINEPERIODE, sdk::FG_LINETRIGGERMODE},  // of line-scan applets
};

// Sorter cases and single-tap variants come unchanged from the shared base area-scan sets.
const AreaGeometryTraits kAreaGeometry{.sorterCases = baseAreaSorterCases(),
                                      .singleTapVariants = baseAreaSingleTapVariants()};
// Left default-initialised, yet still pointed to from kOrvalin, unlike a member left null.
const AreaTriggerTraits kAreaTrigger{};

// A pixelDepth of 12 lies below the 16 of maxBits. refusedFormats are raw format values listed in
// no sorted order.
const CameraPortTraits kCameraPort{
    .formats = colourOutputFormats(TwelveBitColour::WithoutTrash),
    .refusedFormats = {3, 9, 1},
    .absentFormat = "FG_COL42",
    .maxBits = 16,
    .pixelDepth = 12,
    .trashOnDmaZero = true,
    .memories = 2,
    .cameraTypes = baseAreaCameraTypes(),
    .refusedCameraTypes = baseAreaRefusedCameraTypes(),
};

// Built by the colour area-scan helper from the design's identifier string and time-stamp string.
const IdentityTraits kIdentity =
    colourAreaDesignIdentity("4f7a21c6-0b93-4e58-a1d2-7c35e8b90d14", "2026-11-27 14:05:31");

// What Info answers without an instance.
const InfoTraits kInfo{
    .numbers =
        {
            {4704, 1, 0, 10},     {4704, 2, 0, -2070},  {12345, 0, 0, -2130},
        },
};

const LookupTraits kLookup = twoCameraAreaScanLookup();

// cameras is 2, so the suites address ports 0 and 1.
const AppletTraits kOrvalin{
    .name = "Orvalin",
    .design = "applets/Orvalin/Orvalin.hap",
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
    .info = &kInfo,
    .lookup = &kLookup,
};

// Runs during this file's dynamic initialisation, before main. Every constant above is defined
// earlier in the same file, so each one is already initialised when registerApplet receives
// kOrvalin.
const bool kRegistered = registerApplet(kOrvalin);

}  // namespace
}  // namespace velk::test
