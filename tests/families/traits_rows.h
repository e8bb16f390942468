// Parts of the traits records that applets share because they share the
// rows behind them: the gray or RGB lookup table, in the pixel path or
// switched, the gray inputs and base-configuration camera types of a camera
// port, the debug sources of an area-scan or line-scan design, the design
// registers direct register access appends, the line-scan and colour area
// designs' identities, and the settings of the families a line-scan or
// area-scan applet binds and the keys its load keeps. An applet names them
// with its own values (its last camera's port, its pixel maxima) and adds
// its own rows around them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "applet_traits.h"
#include "area_buffer_writes.h"
#include "engine/sdk_ids.h"

namespace velk::test {

// ---- lookup table --------------------------------------------------------------------------
// One gray table, in the "[gray]" section of a LUT file.
inline std::vector<LutColour> grayLutColours() {
    return {{applets::sdk::FG_LUT_VALUE, "LookupTable_LookupTable_LUTcontent", "[gray]", 3}};
}
// A table per colour, red first.
inline std::vector<LutColour> rgbLutColours() {
    return {{applets::sdk::FG_LUT_VALUE_RED, "LookupTable_R_LUTcontent", "[red]", 0},
            {applets::sdk::FG_LUT_VALUE_GREEN, "LookupTable_G_LUTcontent", "[green]", 1},
            {applets::sdk::FG_LUT_VALUE_BLUE, "LookupTable_B_LUTcontent", "[blue]", 2}};
}

// A table always in the pixel path: an entry for each input value, of
// `outBits` bits; the defaults leave the processing values writable.
inline LookupTableTraits lookupTableInPath(std::uint32_t inBits, std::uint32_t outBits,
                                           std::vector<LutColour> colours) {
    return {.entries = 1u << inBits,
            .inBits = inBits,
            .outBits = outBits,
            .colours = std::move(colours),
            .enableRest = nullptr,
            .startsEnabled = true};
}
// A gray table the design switches out of the pixel path, out at start.
inline LookupTableTraits switchedGrayLookupTable(std::uint32_t inBits, std::uint32_t outBits) {
    LookupTableTraits table = lookupTableInPath(inBits, outBits, grayLutColours());
    table.enableRest = "LookupTable_EnableLUT_Value";
    table.startsEnabled = false;
    return table;
}

// ---- camera port ----------------------------------------------------------------------------
// A design's gray inputs, 8 to 16 bits: the 8-bit one without a trash
// switch, the 10- and 16-bit ones with one; the 12-bit one, where there is
// one, as the design has it.
enum class TwelveBitGray { Absent, WithoutTrash, WithTrash };
inline std::vector<OutputFormat> grayOutputFormats(TwelveBitGray twelveBit) {
    std::vector<OutputFormat> out{{"FG_GRAY", 3, 8, false}, {"FG_GRAY10", 21, 10, true}};
    if (twelveBit != TwelveBitGray::Absent) {
        out.push_back({"FG_GRAY12", 22, 12, twelveBit == TwelveBitGray::WithTrash});
    }
    out.push_back({"FG_GRAY16", 1, 16, true});
    return out;
}

// An RGB camera of one type and one 24-bit format, both kept only: the
// design has no output stage and its camera input takes no mode; one buffer
// memory.
inline CameraPortTraits keptRgb24CameraPort(std::vector<std::int32_t> refusedFormats,
                                            std::vector<std::int32_t> refusedCameraTypes) {
    return {.formats = {{"FG_COL24", 2, 8, false}},
            .refusedFormats = std::move(refusedFormats),
            .absentFormat = "FG_GRAY",
            .maxBits = 8,
            .pixelDepth = 8,
            .trashOnDmaZero = false,
            .memories = 1,
            .cameraTypes = {},
            .refusedCameraTypes = std::move(refusedCameraTypes),
            .outputStage = false,
            .keptCameraTypes = {500}};
}

// A design's colour inputs, 8 to 16 bits a component: the 8-bit one without
// a trash switch, the 10- and 16-bit ones with one; the 12-bit one, where
// there is one, as the design has it.
enum class TwelveBitColour { Absent, WithoutTrash, WithTrash };
inline std::vector<OutputFormat> colourOutputFormats(TwelveBitColour twelveBit) {
    std::vector<OutputFormat> out{{"FG_COL24", 2, 8, false}, {"FG_COL30", 5, 10, true}};
    if (twelveBit != TwelveBitColour::Absent) {
        out.push_back({"FG_COL36", 7, 12, twelveBit == TwelveBitColour::WithTrash});
    }
    out.push_back({"FG_COL48", 6, 16, true});
    return out;
}

// The camera types a base-configuration area-scan port writes to its
// camera's base mode, and types it refuses.
inline std::vector<CameraType> baseAreaCameraTypes() { return {{120, 8}, {8, 0}, {112, 7}}; }
inline std::vector<std::int32_t> baseAreaRefusedCameraTypes() { return {500, 9, 109}; }

// The camera types a medium-configuration area-scan port writes to its
// camera's medium mode, which counts the three-tap types first, and types it
// refuses: colour, base-configuration and unknown ones.
inline std::vector<CameraType> mediumAreaCameraTypes() { return {{208, 2}, {210, 3}, {212, 4}, {219, 0}, {220, 1}}; }
inline std::vector<std::int32_t> mediumAreaRefusedCameraTypes() { return {214, 216, 8, 108, 0}; }

// ---- debug and injection --------------------------------------------------------------------
// An area-scan design monitors and injects at the camera input and the
// table's output, and injects at the buffer's output.
inline std::vector<DebugSource> areaScanDebugSources(std::uint32_t cameraInMax, std::uint32_t lutOutMax) {
    return {{"CameraIn", "Debug_CameraIn", true, cameraInMax},
            {"BufferOut", "Debug_BufferOut", false, 0},
            {"LutOut", "Debug_LutOut", true, lutOutMax}};
}
// A line-scan design monitors and injects at the camera input, and injects
// at the table's output.
inline std::vector<DebugSource> lineScanDebugSources(std::uint32_t cameraInMax) {
    return {{"CameraIn", "Debug_CameraIn", true, cameraInMax}, {"LutOut", "Debug_LutOut", false, 0}};
}

// ---- registry and dispatch --------------------------------------------------------------------
// The registers direct register access appends: the area-scan designs' and
// the line-scan designs'.
inline std::vector<DesignRegister> areaScanDesignRegisters() {
    return {{"DRA_ControlFlags", 1000016},
            {"DRA_BoardRevision", 1000032},
            {"DRA_FrameCounter", 1000048},
            {"DRA_Timestamp", 1000064}};
}
inline std::vector<DesignRegister> lineScanDesignRegisters() {
    return {{"DRA_LineControl", 1000008},
            {"DRA_DesignRevision", 1000024},
            {"DRA_LineCounter", 1000040},
            {"DRA_Heartbeat", 1000056}};
}

// ---- area geometry ---------------------------------------------------------------------------
// The worked geometries of a base or medium area camera's buffer with four
// parallel-resort tables of sixteen entries, on the start region (a sensor
// and region of 1024 x 1024 from the top left).
inline std::vector<AreaSorterCase> baseAreaSorterCases() {
    namespace sdk = applets::sdk;
    constexpr std::int32_t k1X1Y = 0x1100110, k1X2YE = 0x1100211, k2X1Y = 0x2100110, k2XE1Y = 0x2110110,
                           k2X2Y = 0x2100210;
    const std::vector<int> identity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::vector<int> pairs = {0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15};
    const std::vector<int> quads = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
    return {
        {"1X-1Y, full sensor", {}, k1X1Y,
         areaBufferWrites({1024, 0, 1024, 1, 1, 1024, 0, 1024, 1, 1024, "0 1 2 3", "0 0 0 0", "0 0", "1 1", identity})},
        // The full sensor width is sorted, not the region; the first tap is at the right.
        {"2XE-1Y from the right",
         {{sdk::FG_SENSORWIDTH, 2048},
          {sdk::FG_SENSORHEIGHT, 1000},
          {sdk::FG_WIDTH, 2000},
          {sdk::FG_HEIGHT, 1000},
          {sdk::FG_VANTAGEPOINT, 1}},
         k2XE1Y,
         areaBufferWrites({2048, 1, 1024, 2, 1, 1000, 0, 1000, 1, 2048, "1 0 2 3", "1 0 0 1", "0 0", "1 1",
                           {6, 4, 2, 0, 1, 3, 5, 7, 14, 12, 10, 8, 9, 11, 13, 15}})},
        // A cut below the sensor's last line is clamped to the frame.
        {"2X-2Y cut clamped", {{sdk::FG_YOFFSET, 100}}, k2X2Y,
         areaBufferWrites({2048, 0, 512, 4, 2, 924, 100, 1024, 0, 1024, "0 1 2 3", "0 0 0 0", "0 512", "1 1", quads})},
        // Only the sorter width is raised to a multiple of 4.
        {"2X-1Y odd tap width", {{sdk::FG_SENSORWIDTH, 1022}}, k2X1Y,
         areaBufferWrites({1024, 0, 511, 2, 1, 1024, 0, 1024, 1, 1022, "0 1 2 3", "0 0 0 0", "0 0", "1 1", pairs})},
        {"2X-2Y from the bottom right", {{sdk::FG_VANTAGEPOINT, 3}}, k2X2Y,
         areaBufferWrites({2048, 1, 512, 4, 2, 1024, 0, 1024, 0, 1024, "3 2 1 0", "1 1 1 1", "511 1023", "-1 -1",
                           {12, 8, 4, 0, 13, 9, 5, 1, 14, 10, 6, 2, 15, 11, 7, 3}}),
         true},
        // A single tap read from the left needs the columns up to the region's edge only.
        {"1X-2YE from the bottom left",
         {{sdk::FG_WIDTH, 512},
          {sdk::FG_HEIGHT, 500},
          {sdk::FG_XOFFSET, 16},
          {sdk::FG_YOFFSET, 10},
          {sdk::FG_SENSORWIDTH, 1000},
          {sdk::FG_SENSORHEIGHT, 1001},
          {sdk::FG_VANTAGEPOINT, 2}},
         k1X2YE,
         areaBufferWrites({1056, 0, 528, 2, 2, 500, 10, 1001, 0, 528, "1 0 2 3", "0 0 0 0", "0 1000", "1 -1", pairs}),
         true},
    };
}
// The single-tap variants a base or medium buffer configures as 1X-1Y.
inline std::vector<std::int32_t> baseAreaSingleTapVariants() { return {0x1200110, 0x1300110, 0x1400110}; }

// The worked geometries of a full-configuration area camera's frame in a
// ten-entry sorter table: the zones split the line, each tap's part rounded
// up to eight pixels (from the right the zones come in reverse, each
// mirrored), the 4X2E resort switch kept off. The last case reads one zone
// from the left of a sensor `leftSensorWidth` wide, narrower than the region.
inline std::vector<AreaSorterCase> fullAreaSorterCases(std::int32_t leftSensorWidth) {
    namespace sdk = velk::applets::sdk;
    const auto sorter = [](std::uint32_t width, std::uint32_t translate, std::uint32_t tapWidth, std::uint32_t taps,
                           std::uint32_t dummies, const char* order, const char* mirror) {
        return lineSorterWrites(LineSorterLayout::TenEntries,
                                {width, translate, tapWidth, taps, dummies, order, mirror, {}});
    };
    constexpr std::int32_t k1X8 = 0x1800000, k4X2 = 0x4200000, k4X2E = 0x4210000, k8X = 0x8100000;
    const std::vector<Setting> sensor2048FromRight = {{sdk::FG_SENSORWIDTH, 2048}, {sdk::FG_VANTAGEPOINT, 1}};
    return {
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
        {"1X8 from the left", {{sdk::FG_SENSORWIDTH, leftSensorWidth}, {sdk::FG_WIDTH, 1000}}, k1X8,
         sorter(1000, 0, 1000, 1, 0, "0 1 2 3 4 5 6 7 8 8", "0 0 0 0 0 0 0 0 0 0")},
    };
}

// ---- line geometry ---------------------------------------------------------------------------
// The worked geometries of a four-tap line sorter with sixteen selects, on
// the start region (a sensor and region of 1024 from the left). A sorter
// without a count of dummy taps has no geometry that leaves a tap empty:
// its cases are those without 3X.
inline std::vector<LineSorterCase> sixteenSelectSorterCases(
    LineSorterLayout layout = LineSorterLayout::SixteenSelects) {
    namespace sdk = applets::sdk;
    constexpr std::int32_t k1X = 0x1100000, k2X = 0x2100000, k2XE = 0x2110000, k2XM = 0x2120000, k3X = 0x3100000,
                           k4X = 0x4100000;
    constexpr std::int32_t kTopRight = 1;
    const std::vector<int> pairs = {0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15};
    const std::vector<int> pairsFromRight = {6, 4, 2, 0, 7, 5, 3, 1, 14, 12, 10, 8, 15, 13, 11, 9};
    const std::vector<int> mirroredFirst = {6, 4, 2, 0, 1, 3, 5, 7, 14, 12, 10, 8, 9, 11, 13, 15};
    const std::vector<int> quads = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
    const std::vector<int> quadsFromRight = {12, 8, 4, 0, 13, 9, 5, 1, 14, 10, 6, 2, 15, 11, 7, 3};
    const std::vector<Setting> sensor2048FromRight = {
        {sdk::FG_SENSORWIDTH, 2048}, {sdk::FG_WIDTH, 2048}, {sdk::FG_VANTAGEPOINT, kTopRight}};
    const auto oneZone = [layout](std::uint32_t width, bool fromRight) {
        return oneZoneLineSorter(layout, width, fromRight);
    };
    std::vector<LineSorterCase> cases = {
        {"2X from the left", {{sdk::FG_SENSORWIDTH, 2048}}, k2X, {2048, 0, 1024, 2, 0, "0 1 2 3", "0 0 0 0", pairs}},
        {"2X from the right", sensor2048FromRight, k2X, {2048, 1, 1024, 2, 0, "1 0 2 3", "1 1 0 0", pairsFromRight}},
        // The E and M rows start with a mirrored tap, which the right readout flips again.
        {"2XE from the right", sensor2048FromRight, k2XE, {2048, 1, 1024, 2, 0, "1 0 2 3", "1 0 0 0", mirroredFirst}},
        {"2XM from the left", {{sdk::FG_SENSORWIDTH, 2048}}, k2XM,
         {2048, 0, 1024, 2, 0, "0 1 2 3", "1 0 0 0", mirroredFirst}},
        // Three zones on four taps: 1000 / 3 = 333 (the remainder dropped), 336 per tap.
        {"3X from the left", {{sdk::FG_SENSORWIDTH, 1000}, {sdk::FG_WIDTH, 1000}}, k3X,
         {1344, 0, 333, 4, 1, "0 1 2 3", "0 0 0 0", quads}},
        {"3X from the right",
         {{sdk::FG_SENSORWIDTH, 1000}, {sdk::FG_WIDTH, 1000}, {sdk::FG_VANTAGEPOINT, kTopRight}},
         k3X,
         {1344, 1, 333, 4, 1, "2 1 0 3", "1 1 1 0", quadsFromRight}},
        // Four zones of a line of 1001: 250 pixels each, 252 in the sorter.
        {"4X from the right",
         {{sdk::FG_SENSORWIDTH, 1001}, {sdk::FG_WIDTH, 1000}, {sdk::FG_VANTAGEPOINT, kTopRight}},
         k4X,
         {1008, 1, 250, 4, 0, "3 2 1 0", "1 1 1 1", quadsFromRight}},
        // A single zone read from the left needs the line only up to the region's end.
        {"1X from the left", {{sdk::FG_SENSORWIDTH, 4096}, {sdk::FG_WIDTH, 1000}, {sdk::FG_XOFFSET, 8}}, k1X,
         oneZone(1008, false)},
        {"1X from the right",
         {{sdk::FG_SENSORWIDTH, 4096}, {sdk::FG_WIDTH, 1000}, {sdk::FG_XOFFSET, 8}, {sdk::FG_VANTAGEPOINT, kTopRight}},
         k1X,
         oneZone(4096, true)},
    };
    if (!countsDummyTaps(layout)) {
        std::erase_if(cases, [](const LineSorterCase& c) { return c.expected.dummyTaps != 0; });
    }
    return cases;
}

// ---- identity ------------------------------------------------------------------------------
// What a line-scan design says of itself: its own id and build time, and
// the board readings the line-scan designs share.
constexpr IdentityTraits lineScanDesignIdentity(const char* appletId, const char* buildTime) {
    return {
        .version = 2,
        .revision = 1,
        .appletId = appletId,
        .buildTime = buildTime,
        .temperature = 51.5,
        .dna = 0x0051c4e7a90b3f26u,
    };
}

// The same for a colour area-scan design of two cameras.
constexpr IdentityTraits colourAreaDesignIdentity(const char* appletId, const char* buildTime) {
    return {
        .version = 2,
        .revision = 1,
        .appletId = appletId,
        .buildTime = buildTime,
        .temperature = 47.25,
        .dna = 0x0047a3c19e2b5d18u,
    };
}

// ---- events -------------------------------------------------------------------------------
inline constexpr std::uint64_t eventBit(int bit) { return std::uint64_t{1} << bit; }

// Event rows, one list after another.
template <class... Rest>
std::vector<EventRow> joinEvents(std::vector<EventRow> first, const Rest&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

// A two-camera area-scan design lists the trigger inputs first, then camera
// 0's events, then camera 1's; the overflows and period-limit monitors are
// of kind 1. A camera-0 row of kind 1 ends with the design's own name (the
// second design pass runs after camera 0's rows); a camera-1 row keeps its
// name. Kind-1 design events are also known under their own names.
inline LookupTraits twoCameraAreaScanLookup(std::vector<EventRow> own = {}) {
    return {.foreignParameters = {},
            .events = joinEvents(
                {
                    {"FG_TRIGGER_INPUT0_RISING", 1, "FG_TRIGGER_INPUT0_RISING"},
                    {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23), "FG_TRIGGER_FRONT_GPI3_FALLING"},
                    {"FG_OVERFLOW_CAM0", eventBit(24), "Device1_Process0_Overflow_Overflow"},
                    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", eventBit(27),
                     "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
                    {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(25), "FG_START_OF_FRAME_CAM_PORT_0"},
                    {"FG_OVERFLOW_CAM1", eventBit(32), "FG_OVERFLOW_CAM1"},
                    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", eventBit(35), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1"},
                    {"FG_TRIGGER_OUTPUT_CAM1", eventBit(39), "FG_TRIGGER_OUTPUT_CAM1"},
                    {"Device1_Process1_Overflow_Overflow", eventBit(32), "FG_OVERFLOW_CAM1"},
                },
                own),
            // A name in the wrong case, a design event of kind 0, and none.
            .foreignEvents = {"fg_overflow_cam0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart",
                              ""}};
}

// A one-camera area-scan design with its trigger module in process 1 lists
// camera 0's overflow (kind 1) first, its frame events, the trigger inputs
// and front inputs, then the monitors (the period-limit one of kind 1). The
// SDK names replace the design's own name of a kind-1 event.
inline std::vector<EventRow> oneCameraAreaScanEvents() {
    return {
        {"FG_OVERFLOW_CAM0", eventBit(0), "FG_OVERFLOW_CAM0"},
        {"Device1_Process0_Overflow_Overflow", eventBit(0)},
        {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(1)},
        {"FG_TRIGGER_INPUT0_RISING", eventBit(3)},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(26)},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", eventBit(27), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0"},
        {"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override", eventBit(27)},
        {"FG_TRIGGER_OUTPUT_CAM0", eventBit(31)},
    };
}

// A one-camera full-configuration area-scan design, its trigger half in
// the board's process 1, lists the trigger inputs first, then the overflow
// (kind 1), the frame events and the monitors. The SDK names replace the
// design's own name of a kind-1 event.
inline std::vector<EventRow> fullAreaEvents() {
    return {
        {"FG_TRIGGER_INPUT0_RISING", 1},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23)},
        {"FG_OVERFLOW_CAM0", eventBit(24), "FG_OVERFLOW_CAM0"},
        {"Device1_Process0_Overflow_Overflow", eventBit(24)},
        {"FG_END_OF_FRAME_CAM_PORT_0", eventBit(26)},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", eventBit(27), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0"},
        {"FG_TRIGGER_OUTPUT_CAM0", eventBit(31)},
    };
}

// A line-scan design lists the trigger inputs first, then camera 0's
// overflow (kind 1, whose SDK name replaces the design's own) and its frame
// and line events.
inline std::vector<EventRow> lineScanFirstCameraEvents() {
    return {
        {"FG_TRIGGER_INPUT0_RISING", 1},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23)},
        {"FG_OVERFLOW_CAM0", eventBit(24), "FG_OVERFLOW_CAM0"},
        {"Device1_Process0_Overflow_Overflow", eventBit(24)},
        {"FG_END_OF_LINE_CAM_PORT_0", eventBit(28)},
    };
}

// A one-camera design knows no second camera's events, nor a name in the
// wrong case.
inline std::vector<const char*> oneCameraForeignEvents() { return {"FG_OVERFLOW_CAM1", "fg_overflow_cam0"}; }

// ---- configuration files -------------------------------------------------------------------
// Settings lists, one after another, in order.
template <class... Rest>
std::vector<ConfigSetting> joinSettings(std::vector<ConfigSetting> first, const Rest&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

// A line-scan applet's families away from their defaults, after its camera
// and geometry settings: line trigger and ExSync, shaft encoder, image
// trigger and flash, camera-control lines, outputs, signal analyzers, custom
// signal events, camera simulator and processing. `lastPort` is the port of
// the last camera (0 with one camera), which takes the settings a
// two-camera test gives the second camera.
//
// A camera-control line is saved as its legacy code as well, which a load
// applies last; a line at a fixed level has one code whatever its polarity,
// so the lines here carry signals.
inline std::vector<ConfigSetting> lineScanFamilySettings(std::uint32_t lastPort) {
    return {
        {"FG_LINETRIGGERDEBOUNCING", 0, 1.0, true},
        {"FG_LINEPERIODE", lastPort, 100.0, true},
        {"FG_LINEEXPOSURE", lastPort, 50.0, true},
        {"FG_LINETRIGGERDELAY", lastPort, 20.0, true},
        {"FG_LINE_DOWNSCALE", 0, 3},
        {"FG_LINETRIGGERMODE", 0, 2},                     // ASYNC_TRIGGER
        {"FG_SHAFTENCODERON", 0, 1},
        {"FG_SHAFTENCODERMODE", 0, 2},
        {"FG_IMGTRIGGERMODE", lastPort, 8},               // ASYNC_TRIGGER_MULTIFRAME
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", lastPort, 300},
        {"FG_SHAFTENCODERINSRC", lastPort, 17},           // TRGINSRC_FRONT_GPI_1
        {"FG_IMGTRIGGERINSRC", 0, 2},                     // TRGINSRC_GPI_2
        {"FG_IMGTRIGGERDEBOUNCING", lastPort, 2.5, true},
        {"FG_STROBEPULSEDELAY", 0, 100},
        {"FG_FLASH_POLARITY", lastPort, 0},
        {"FG_CC2_SOURCE", lastPort, 4},                   // GND
        {"FG_CC3_SOURCE", 0, 2001},                       // FG_SIGNAL_CAM0_EXSYNC2, saved as CC_NOT_PRESCALER
        {"FG_CC3_POLARITY", 0, 0},
        {"FG_TRIGGEROUT_GPO_2_SOURCE", 0, 5},             // VCC
        {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", lastPort, 0},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", lastPort, 2001},  // FG_SIGNAL_CAM0_EXSYNC2
        {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 0, 0},
        {"FG_CAMERASIMULATOR_ENABLE", lastPort, 1},
        {"FG_CAMERASIMULATOR_WIDTH", lastPort, 1000},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 0, 2},         // frame rate
        {"FG_CAMERASIMULATOR_FRAMERATE", 0, 5.0, true},
        {"FG_PROCESSING_GAIN", 0, 1.5, true},
    };
}

// File values a line-scan applet's load keeps: port A's width, and the last
// camera's line period and table file (`lutFile`, the whole key line).
inline std::vector<KeyChange> lineScanStoredOnLoad(const char* lastSection, const char* lutFile) {
    return {{"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=2048;"},
            {lastSection, "FG_LINEPERIODE=200;", "FG_LINEPERIODE=123.5;"},
            {lastSection, "FG_LUT_CUSTOM_FILE='';", lutFile}};
}

// File values an area-scan applet's load keeps: port A's simulator height,
// the last camera's gamma and table file (`lutFile`, the whole key line),
// the applet's own key `own`, and the last camera's trigger polarity.
inline std::vector<KeyChange> areaStoredOnLoad(const char* lastSection, const char* lutFile, const KeyChange& own) {
    return {{"[Port A]", "FG_CAMERASIMULATOR_HEIGHT=1024;", "FG_CAMERASIMULATOR_HEIGHT=480;"},
            {lastSection, "FG_PROCESSING_GAMMA=1;", "FG_PROCESSING_GAMMA=1.5;"},
            {lastSection, "FG_LUT_CUSTOM_FILE='';", lutFile},
            own,
            {lastSection, "FG_TRIGGERIN_POLARITY=0;", "FG_TRIGGERIN_POLARITY=1;"}};
}

// An area-scan applet's processing and area trigger away from their
// defaults: the gain on port 0, the inversion and an external trigger on the
// last camera's port, the debounce and the generator's rate on port 0.
inline std::vector<ConfigSetting> areaProcessingAndTriggerSettings(std::uint32_t lastPort) {
    return {
        {"FG_PROCESSING_GAIN", 0, 1.5, true},
        {"FG_PROCESSING_INVERT", lastPort, 1},
        {"FG_TRIGGERIN_DEBOUNCE", 0, 0.96, true},
        {"FG_AREATRIGGERMODE", lastPort, 2},  // ATM_EXTERNAL
        {"FG_TRIGGER_FRAMESPERSECOND", 0, 4.0, true},
    };
}

// An area-scan applet's camera simulator away from its defaults: on the last
// camera's port, `width` pixels wide; at a line rate of 5000 on port 0.
inline std::vector<ConfigSetting> areaSimulatorSettings(std::uint32_t lastPort, double width = 1000) {
    return {
        {"FG_CAMERASIMULATOR_ENABLE", lastPort, 1},
        {"FG_CAMERASIMULATOR_WIDTH", lastPort, width},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 0, 1},  // line rate
        {"FG_CAMERASIMULATOR_LINERATE", 0, 5000.0, true},
    };
}

}  // namespace velk::test
