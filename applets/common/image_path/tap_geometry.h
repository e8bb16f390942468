// The image buffer of an area-scan camera process: the taps a camera delivers
// in parallel are sorted back into a raster, mirrored to the vantage point the
// application asks for and cut to the region of interest in the buffer's DRAM.
// The whole buffer configuration is derived from eight values (tap geometry,
// sensor size, vantage point, region) and rewritten in full whenever one of
// them changes. Line-scan applets sort their taps differently and have a
// decoder of their own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/cq_access.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "image_path/tap_sorter.h"

namespace velk::applets {

// How the camera delivers its lines: one line at a time (1Y), two lines from
// the top and the middle (2Y), or two lines from the top and the bottom
// towards each other (2YE).
enum class YReadout : std::uint8_t { OneLine, TwoLines, TwoLinesConverging };

// One tap geometry constant and the sorter configuration it stands for.
struct AreaTapGeometry {
    std::int32_t value;
    YReadout yReadout;
    std::uint8_t lines;  // lines delivered at once (L)
    std::uint8_t taps;   // total tap count (M)
    bool singleTap;      // the horizontal extent is the region, not the sensor, unless mirrored
    std::uint8_t mirror[kMaxTapSlots];
    std::uint8_t resort[kMaxResortSelects];
};

// The 20 geometries of the area-scan image buffer, in the order of the
// FG_TAPGEOMETRY enumeration. The resort pattern depends only on the X
// readout and on whether one or two lines arrive at once; E geometries read
// their second tap from the right, M geometries their first.
inline constexpr std::array<AreaTapGeometry, 20> kAreaTapGeometries = [] {
    constexpr YReadout k1Y = YReadout::OneLine;
    constexpr YReadout k2Y = YReadout::TwoLines;
    constexpr YReadout k2YE = YReadout::TwoLinesConverging;
    return std::array<AreaTapGeometry, 20>{{
        {0x1100110, k1Y, 1, 1, true, {0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},  // 1X-1Y
        {0x1100210, k2Y, 2, 2, true, {0, 0, 0, 0}, {0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15}},  // 1X-2Y
        {0x1100211, k2YE, 2, 2, true, {0, 0, 0, 0}, {0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15}},  // 1X-2YE
        {0x1200110, k1Y, 1, 1, true, {0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},  // 1X2-1Y
        {0x1200211, k2YE, 2, 2, false, {0, 0, 0, 0}, {0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15}},  // 1X2-2YE
        {0x1300110, k1Y, 1, 1, true, {0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},  // 1X3-1Y
        {0x1400110, k1Y, 1, 1, true, {0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},  // 1X4-1Y
        {0x2100110, k1Y, 1, 2, false, {0, 0, 0, 0}, {0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15}},  // 2X-1Y
        {0x2110110, k1Y, 1, 2, false, {0, 1, 0, 1}, {0, 2, 4, 6, 7, 5, 3, 1, 8, 10, 12, 14, 15, 13, 11, 9}},  // 2XE-1Y
        {0x2120110, k1Y, 1, 2, false, {1, 0, 1, 0}, {6, 4, 2, 0, 1, 3, 5, 7, 14, 12, 10, 8, 9, 11, 13, 15}},  // 2XM-1Y
        {0x2100210, k2Y, 2, 4, false, {0, 0, 0, 0}, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},  // 2X-2Y
        {0x2100211, k2YE, 2, 4, false, {0, 0, 0, 0}, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},  // 2X-2YE
        {0x2110210, k2Y, 2, 4, false, {0, 1, 0, 1}, {0, 4, 8, 12, 13, 9, 5, 1, 2, 6, 10, 14, 15, 11, 7, 3}},  // 2XE-2Y
        {0x2110211, k2YE, 2, 4, false, {0, 1, 0, 1}, {0, 4, 8, 12, 13, 9, 5, 1, 2, 6, 10, 14, 15, 11, 7, 3}},  // 2XE-2YE
        {0x2120210, k2Y, 2, 4, false, {1, 0, 1, 0}, {12, 8, 4, 0, 1, 5, 9, 13, 14, 10, 6, 2, 3, 7, 11, 15}},  // 2XM-2Y
        {0x2120211, k2YE, 2, 4, false, {1, 0, 1, 0}, {12, 8, 4, 0, 1, 5, 9, 13, 14, 10, 6, 2, 3, 7, 11, 15}},  // 2XM-2YE
        {0x2200110, k1Y, 1, 2, false, {0, 0, 0, 0}, {0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15}},  // 2X2-1Y
        {0x2210110, k1Y, 1, 2, false, {0, 1, 0, 1}, {0, 1, 4, 5, 7, 6, 3, 2, 8, 9, 12, 13, 15, 14, 11, 10}},  // 2X2E-1Y
        {0x2220110, k1Y, 1, 2, false, {1, 0, 1, 0}, {5, 4, 1, 0, 2, 3, 6, 7, 13, 12, 9, 8, 10, 11, 14, 15}},  // 2X2M-1Y
        {0x4100110, k1Y, 1, 4, false, {0, 0, 0, 0}, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},  // 4X-1Y
    }};
}();

// Geometries the decoder can write into a sorter of `shape`: one or two
// lines at once, a whole number of taps per line, each tap with an entry in
// the sorter's tables.
constexpr bool fitSorter(std::span<const AreaTapGeometry> geometries, const TapSorterShape& shape) {
    for (const AreaTapGeometry& row : geometries) {
        if (row.lines < 1 || row.lines > 2 || row.taps < 1 || row.taps % row.lines != 0) return false;
        if (row.taps > shape.tapSlots) return false;
    }
    return true;
}

// The image buffer's CQ parameters.
struct AreaTapGeometrySlots {
    TapSorterSlots sorter;
    PerCamera lineTaps;
    PerCamera operationMode;
    PerCamera yLength;
    PerCamera yOffset;
    PerCamera inputFrameHeight;
    PerCamera lineLength;
    PerCamera startLine;  // table of 2 entries
    PerCamera stepLine;   // table of 2 signed entries
};

constexpr AreaTapGeometrySlots areaTapGeometrySlots(const ProcessLayout& layout, const TapSorterShape& shape) {
    return {
        .sorter = tapSorterSlots(layout, shape),
        .lineTaps = cameraSlots(layout, "Device1_Process{cam}_Buffer_0_LineAddrGen_Taps"),
        .operationMode = cameraSlots(layout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_OperationMode"),
        .yLength = cameraSlots(layout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_YLength"),
        .yOffset = cameraSlots(layout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_YOffset"),
        .inputFrameHeight = cameraSlots(layout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_InputFrameHeight"),
        .lineLength = cameraSlots(layout, "Device1_Process{cam}_Buffer_0_InterleaveLines_LineLength"),
        .startLine = cameraSlots(layout, "Device1_Process{cam}_Buffer_0_LineAddrGen_StartLine"),
        .stepLine = cameraSlots(layout, "Device1_Process{cam}_Buffer_0_LineAddrGen_StepLine"),
    };
}

// The SDK ids of the eight inputs, each kept in its process's shadow.
struct ImageGeometryIds {
    std::int32_t tapGeometry;
    std::int32_t sensorWidth;
    std::int32_t sensorHeight;
    std::int32_t vantagePoint;
    std::int32_t width;
    std::int32_t height;
    std::int32_t xOffset;
    std::int32_t yOffset;
};

inline constexpr ImageGeometryIds kImageGeometryIds{
    .tapGeometry = sdk::FG_TAPGEOMETRY,
    .sensorWidth = sdk::FG_SENSORWIDTH,
    .sensorHeight = sdk::FG_SENSORHEIGHT,
    .vantagePoint = sdk::FG_VANTAGEPOINT,
    .width = sdk::FG_WIDTH,
    .height = sdk::FG_HEIGHT,
    .xOffset = sdk::FG_XOFFSET,
    .yOffset = sdk::FG_YOFFSET,
};

struct AreaTapGeometryConfig {
    TapSorterShape shape;
    AreaTapGeometrySlots slots;
    ImageGeometryIds ids;
    // The geometries the applet's design supports; FG_TAPGEOMETRY accepts these.
    std::span<const AreaTapGeometry> geometries;
    // Whether a vantage point at the right reads each group of four
    // multiplexers' pattern entries in reverse; else every vantage point
    // takes the geometry's pattern as it is.
    bool resortFollowsVantage = true;
};

// The eight inputs as they stand in a process's shadow.
struct ImageGeometry {
    std::uint32_t tapGeometry;
    std::uint32_t sensorWidth;
    std::uint32_t sensorHeight;
    std::uint32_t vantagePoint;
    std::uint32_t xOffset;
    std::uint32_t width;
    std::uint32_t yOffset;
    std::uint32_t height;
};

ImageGeometry readImageGeometry(AppletBase& applet, int process, const ImageGeometryIds& ids);

// A vantage point whose first pixel is at the right (1, 3) or whose first line
// is at the bottom (2, 3).
constexpr bool mirrorsHorizontally(std::uint32_t vantagePoint) { return vantagePoint == 1 || vantagePoint == 3; }
constexpr bool mirrorsVertically(std::uint32_t vantagePoint) { return vantagePoint == 2 || vantagePoint == 3; }

// Computes and writes the image-buffer configuration of a process. A tap
// geometry the configuration does not know, or a value the design fields
// cannot hold, is refused with ErrOutOfRange before anything is written; the
// first failing write is thrown and the writes after it are not made.
void decodeTapGeometry(AppletBase& applet, int process, const AreaTapGeometryConfig& config,
                       const ImageGeometry& geometry);

// FG_TAPGEOMETRY: one of the configuration's geometries; the buffer is rebuilt
// with the other seven inputs from the shadow.
class TapGeometryParameter final : public ParameterHandler {
public:
    explicit constexpr TapGeometryParameter(const AreaTapGeometryConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const AreaTapGeometryConfig* config_;
};

}  // namespace velk::applets
