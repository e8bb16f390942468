// The camera format and image geometry of a line-scan camera process: the
// tap-geometry sorter that puts the pixels of a multi-tap line back into line
// order and mirrors them for a right-to-left readout, the sensor width, the
// readout direction and the region of interest with its image-buffer writes,
// the rows placed by the design's window (a line camera's the image
// trigger's, line_scan/image_trigger.h; a frame's the buffer's,
// frame_geometry.h), and the maxima of the
// parameter-info tree kept in step with the current values; for a colour
// camera read as lines into the frame, the Bayer stage (bayer.h), re-phased
// by every region change. Area-scan applets sort their taps in two
// dimensions and have a decoder of their own.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <span>

#include "engine/cq_access.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "image_path/bayer.h"
#include "image_path/camera_port.h"
#include "image_path/tap_sorter.h"

namespace velk::applets {

// One tap geometry constant and the sorter configuration it stands for.
struct LineTapGeometry {
    std::int32_t value;
    std::uint8_t zones;      // taps that carry pixel data
    std::uint8_t taps;       // tap count written, dummy taps included
    std::uint8_t dummyTaps;
    bool singleZone;         // the line ends with the region, not the sensor, unless read from the right
    std::uint8_t mirror[kMaxTapSlots];
    // The selects of the resort multiplexers, one nibble each, the first in
    // the most significant nibble.
    std::uint64_t resortWord;
};

// The 12 geometries of the line-scan sorter of four taps, in the order of the
// FG_TAPGEOMETRY enumeration. A 3X camera delivers its three zones on four
// taps, the fourth a dummy.
inline constexpr LineTapGeometry kLineTapGeometries[12] = {
    {0x1100000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123456789ABCDEF},   // 1X
    {0x1200000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123456789ABCDEF},   // 1X2
    {0x1300000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123456789ABCDEF},   // 1X3
    {0x1400000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123456789ABCDEF},   // 1X4
    {0x2100000, 2, 2, 0, false, {0, 0, 0, 0}, 0x024613578ACE9BDF},  // 2X
    {0x2110000, 2, 2, 0, false, {0, 1, 0, 0}, 0x024675318ACEFDB9},  // 2XE
    {0x2120000, 2, 2, 0, false, {1, 0, 0, 0}, 0x64201357ECA89BDF},  // 2XM
    {0x2200000, 2, 2, 0, false, {0, 0, 0, 0}, 0x0145236789CDABEF},  // 2X2
    {0x2210000, 2, 2, 0, false, {0, 1, 0, 0}, 0x0145763289CDFEBA},  // 2X2E
    {0x2220000, 2, 2, 0, false, {1, 0, 0, 0}, 0x54102367DC98ABEF},  // 2X2M
    {0x3100000, 3, 4, 1, false, {0, 0, 0, 0}, 0x048C159D26AE37BF},  // 3X
    {0x4100000, 4, 4, 0, false, {0, 0, 0, 0}, 0x048C159D26AE37BF},  // 4X
};

// The 11 geometries of a four-tap sorter that has no dummy taps: the table
// above without 3X, in the same order.
inline constexpr auto kLineTapGeometriesWithout3X = [] {
    std::array<LineTapGeometry, std::size(kLineTapGeometries) - 1> kept{};
    std::size_t n = 0;
    for (const LineTapGeometry& row : kLineTapGeometries) {
        if (row.dummyTaps == 0) kept[n++] = row;
    }
    return kept;
}();

// Geometries the decoder can write into a sorter of `shape`: at least one
// zone, each with an entry in the sorter's tables.
constexpr bool fitSorter(std::span<const LineTapGeometry> geometries, const TapSorterShape& shape) {
    for (const LineTapGeometry& row : geometries) {
        if (row.zones < 1 || row.zones > shape.tapSlots) return false;
    }
    return true;
}

// The sorter's CQ parameters.
struct LineTapGeometrySlots {
    TapSorterSlots sorter;
    PerCamera dummyTaps;
};

// The SDK ids of the inputs, each kept in its process's shadow.
struct LineGeometryIds {
    std::int32_t tapGeometry;
    std::int32_t sensorWidth;
    std::int32_t vantagePoint;
    std::int32_t width;
    std::int32_t height;
    std::int32_t xOffset;
    std::int32_t yOffset;
};

inline constexpr LineGeometryIds kLineGeometryIds{
    .tapGeometry = sdk::FG_TAPGEOMETRY,
    .sensorWidth = sdk::FG_SENSORWIDTH,
    .vantagePoint = sdk::FG_VANTAGEPOINT,
    .width = sdk::FG_WIDTH,
    .height = sdk::FG_HEIGHT,
    .xOffset = sdk::FG_XOFFSET,
    .yOffset = sdk::FG_YOFFSET,
};

struct LineGeometryLimits {
    std::uint32_t maxLine;    // longest line the design accepts: sensor width and region from the left
    std::uint32_t maxHeight;  // height and Y offset
    std::uint32_t minSensorWidth;
    std::uint32_t minWidth;
    std::uint32_t minHeight;
    std::uint32_t xAlignment;  // FG_WIDTH and FG_XOFFSET are multiples of it (else ErrAlignment)
};

struct LineGeometryConfig;
enum class LineGeometryField : std::uint8_t { TapGeometry, SensorWidth, VantagePoint, Width, Height, XOffset, YOffset };

// How the height and Y offset of a camera's image reach the design and bound
// each other: a line camera's through the image trigger's window
// (kImageTriggerWindow, image_trigger.h), a frame gathered in the buffer
// through the buffer's own window (frame_geometry.h).
struct VerticalPlacement {
    // The largest value the height or the Y offset may take, the other as
    // stored (wide: a shadow a load stored unchecked may lie anywhere).
    std::int64_t (*limit)(AppletBase& applet, int process, const LineGeometryConfig& config, LineGeometryField field);
    // Whether the stored height and Y offset fit together.
    bool (*fits)(AppletBase& applet, int process, const LineGeometryConfig& config);
    // Writes an accepted height or Y offset to the design.
    void (*write)(AppletBase& applet, int process, const LineGeometryConfig& config, LineGeometryField field,
                  std::int32_t value);
    // Whether the design has a Y offset of the buffer's own (LineGeometryConfig::yOffsetSlot).
    bool bufferYOffset;
};

// The vantage points of a line: read from the left, or from the right.
inline constexpr std::uint32_t kTopLeft = 0;
inline constexpr std::uint32_t kTopRight = 1;

struct LineGeometryConfig {
    TapSorterShape shape;
    LineTapGeometrySlots sorter;
    LineGeometryIds ids;
    // The geometries the applet's design supports; FG_TAPGEOMETRY accepts these.
    std::span<const LineTapGeometry> geometries;
    const EnumTable* vantagePoints;
    LineGeometryLimits limits;
    PerCamera xLength;
    PerCamera yLength;
    PerCamera xOffset;
    // See LineGeometryConstants.
    bool resortFollowsVantage = true;
    // Where the height and the Y offset reach the design.
    const VerticalPlacement* vertical;
    // The buffer's Y offset, where the placement has one.
    PerCamera yOffsetSlot{{kNoSlot, kNoSlot}};
    // Re-phased after the tap geometry by every sensor-width, vantage-point
    // and region change (not by the tap geometry's own); null without a
    // Bayer stage.
    const BayerConfig* bayer = nullptr;
};

// The inputs as they stand in a process's shadow.
struct LineGeometry {
    std::uint32_t tapGeometry;
    std::uint32_t sensorWidth;
    std::uint32_t vantagePoint;
    std::uint32_t xOffset;
    std::uint32_t width;
};

// Computes and writes the sorter configuration of a process. A tap geometry
// or a vantage point the configuration does not know, or a value the design
// fields cannot hold, is refused with ErrOutOfRange before anything is
// written; the first failing write is thrown and the writes after it are not
// made.
void decodeTapGeometry(AppletBase& applet, int process, const LineGeometryConfig& config, const LineGeometry& geometry);

// Refreshes the tree maximum of FG_SENSORWIDTH, for the camera type's setter.
// Never fails.
void updateSensorWidthMaximum(AppletBase& applet, int process, const LineGeometryConfig& config);

// One of the seven parameters; answered from the shadow.
class LineGeometryParameter final : public ParameterHandler {
public:
    constexpr LineGeometryParameter(const LineGeometryConfig* config, LineGeometryField field)
        : config_(config), field_(field) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LineGeometryConfig* config_;
    LineGeometryField field_;
};

// ---- binding -------------------------------------------------------------------

// What differs between line-scan applets in their camera format and image
// geometry.
struct LineGeometryConstants {
    const CameraLinkTypes* cameraTypes;
    TapSorterShape sorter;
    // The geometries the applet's design supports; FG_TAPGEOMETRY accepts these.
    std::span<const LineTapGeometry> geometries;
    const EnumTable* vantagePoints;
    LineGeometryLimits limits;
    // Whether the sorter counts dummy taps (a parameter of its own, written
    // after the tap count); a sorter without dummy taps has none.
    bool dummyTapCount = true;
    // Whether a line read from the right takes each group of four resort
    // selects in reverse; where not, the selects are the geometry's whatever
    // the vantage point.
    bool resortFollowsVantage = true;
    // A colour camera's Bayer stage's patterns and white balance, or the
    // white balance alone (none by default).
    BayerStageConstants bayerStage{};
};

// The camera type, tap geometry and region of interest of every camera of a
// layout, the image's rows placed by `kVertical`: a line camera's
// (LineGeometryBinding, image_trigger.h) or a frame's (FrameGeometryBinding);
// a Bayer camera's shape has the Bayer stage.
template <const AppletShape& kShape, const ProcessLayout& kLayout, const LineGeometryConstants& kConstants,
          const VerticalPlacement& kVertical>
struct PlacedLineGeometryBinding {
    static_assert(isValidShape(kConstants.sorter), "a sorter the decoder cannot write");
    static_assert(fitSorter(kConstants.geometries, kConstants.sorter), "a tap geometry the sorter cannot take");
    static_assert(kConstants.limits.xAlignment > 0, "a horizontal step of 0");

    static constexpr BayerStageConstants kStageConstants = kConstants.bayerStage;
    using BayerStage = BayerStageBinding<kShape, kLayout, kStageConstants, kLineImageGeometryIds>;

    static constexpr LineGeometryConfig kConfig{
        .shape = kConstants.sorter,
        .sorter = {.sorter = tapSorterSlots(kLayout, kConstants.sorter),
                   .dummyTaps = kConstants.dummyTapCount ? sorterSlots(kLayout, "DummyTaps")
                                                         : PerCamera{{kNoSlot, kNoSlot}}},
        .ids = kLineGeometryIds,
        .geometries = kConstants.geometries,
        .vantagePoints = kConstants.vantagePoints,
        .limits = kConstants.limits,
        .xLength = cameraSlots(kLayout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_XLength"),
        .yLength = cameraSlots(kLayout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_YLength"),
        .xOffset = cameraSlots(kLayout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_XOffset"),
        .resortFollowsVantage = kConstants.resortFollowsVantage,
        .vertical = &kVertical,
        .yOffsetSlot = kVertical.bufferYOffset ? cameraSlots(kLayout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_YOffset")
                                               : PerCamera{{kNoSlot, kNoSlot}},
        .bayer = BayerStage::kPhase,
    };

    // A new camera type leaves the geometry as it is; only the sensor
    // width's maximum is offered again.
    static void afterCameraType(AppletBase& applet, int process) {
        updateSensorWidthMaximum(applet, process, kConfig);
    }

    static constexpr CameraTypeConfig kCameraType =
        cameraTypeConfig(kLayout, *kConstants.cameraTypes, &afterCameraType);

    static constexpr CameraLinkCameraType kCameraTypeParameter{kCameraType};
    static constexpr LineGeometryParameter kTapGeometry{&kConfig, LineGeometryField::TapGeometry};
    static constexpr LineGeometryParameter kSensorWidth{&kConfig, LineGeometryField::SensorWidth};
    static constexpr LineGeometryParameter kVantagePoint{&kConfig, LineGeometryField::VantagePoint};
    static constexpr LineGeometryParameter kWidth{&kConfig, LineGeometryField::Width};
    static constexpr LineGeometryParameter kHeight{&kConfig, LineGeometryField::Height};
    static constexpr LineGeometryParameter kXOffset{&kConfig, LineGeometryField::XOffset};
    static constexpr LineGeometryParameter kYOffset{&kConfig, LineGeometryField::YOffset};

    static constexpr HandlerBinding kGeometryBindings[] = {
        {sdk::FG_CAMERA_LINK_CAMTYPE, &kCameraTypeParameter},
        {sdk::FG_TAPGEOMETRY, &kTapGeometry},
        {sdk::FG_SENSORWIDTH, &kSensorWidth},
        {sdk::FG_VANTAGEPOINT, &kVantagePoint},
        {sdk::FG_WIDTH, &kWidth},
        {sdk::FG_HEIGHT, &kHeight},
        {sdk::FG_XOFFSET, &kXOffset},
        {sdk::FG_YOFFSET, &kYOffset},
    };
    static constexpr auto kAllBindings = withBayerStage(kGeometryBindings, BayerStage::kBindings);
    static constexpr HandlerSet kBindings = kAllBindings.set();
};

}  // namespace velk::applets
