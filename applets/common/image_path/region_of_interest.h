// Sensor size, vantage point and region of interest of an area-scan camera
// process: the checks that keep the region inside what the sensor, the
// readout corner and the image buffer's memory allow, the buffer rebuilt
// after every accepted change, and the maxima of the parameter-info tree kept
// in step with the current values.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "engine/cq_access.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "image_path/bayer.h"
#include "image_path/camera_port.h"
#include "image_path/tap_geometry.h"
#include "image_path/tap_sorter.h"

namespace velk::applets {

struct RegionLimits {
    std::uint32_t maxWidth;   // horizontal limit unless the sensor width is (vantage points 1, 3)
    std::uint32_t maxHeight;  // vertical limit unless the sensor height is (vantage points 2, 3)
    std::uint32_t minSensorWidth;
    std::uint32_t minSensorHeight;
    std::uint32_t minWidth;
    std::uint32_t minHeight;
    std::uint32_t xAlignment;  // FG_WIDTH and FG_XOFFSET are multiples of it (else ErrAlignment)
    // The sensor width the buffer memory holds for a readout from the bottom
    // is rounded down to a multiple of it.
    std::uint32_t sensorWidthStep;
};

struct RegionConfig {
    const AreaTapGeometryConfig* buffer;  // rebuilt after every change; its ids name the seven shadows
    const BayerConfig* bayer;             // re-phased after every change; null without a Bayer stage
    const EnumTable* vantagePoints;
    RegionLimits limits;
    PerCamera xLength;
    PerCamera xOffset;
    PerCamera yLength;
    PerCamera yOffset;
    PerCamera ramAddressWidth;  // the image-buffer memory, read for the sensor-size limits
    PerCamera ramDataWidth;
    // Bits per pixel of the process's camera as it is configured now.
    std::uint32_t (*bitsPerPixel)(AppletBase& applet, int process);
    // The memories of the image buffer, each of 2^(address width - 1) words.
    std::uint32_t memoryBanks = 2;
};

enum class RegionField : std::uint8_t { SensorWidth, SensorHeight, VantagePoint, Width, Height, XOffset, YOffset };

// The largest extent that fits in the process's image-buffer memory beside
// `otherExtent` at `bitsPerPixel`. A memory description that would divide by
// zero is refused with ErrOutOfRange; an answer above 32 bits saturates.
std::uint32_t computeMaxSensorExtent(AppletBase& applet, int process, const RegionConfig& config,
                                     std::uint32_t otherExtent, std::uint32_t bitsPerPixel);

// Refreshes the tree maxima of FG_SENSORWIDTH and FG_SENSORHEIGHT, for a
// change of the camera's bits per pixel. Failures leave the old maxima.
void updateSensorSizeMaxima(AppletBase& applet, int process, const RegionConfig& config);

// One of the seven parameters; answered from the shadow.
class RegionParameter final : public ParameterHandler {
public:
    constexpr RegionParameter(const RegionConfig* config, RegionField field) : config_(config), field_(field) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const RegionConfig* config_;
    RegionField field_;
};

// ---- binding -------------------------------------------------------------------

// What differs between area-scan applets in their camera format, image
// buffer and Bayer stage; the buffer's memories and whether there is a Bayer
// stage are the shape's.
struct AreaGeometryConstants {
    const CameraLinkTypes* cameraTypes;
    TapSorterShape sorter;
    // The geometries the applet's design supports; FG_TAPGEOMETRY accepts these.
    std::span<const AreaTapGeometry> geometries;
    const EnumTable* vantagePoints;
    RegionLimits limits;
    // The Bayer stage's patterns and white balance, or the white balance
    // alone (none by default).
    BayerStageConstants bayerStage{};
    // The design's names of the image buffer's memory description, up to
    // "RamAddressWidth" and "RamDataWidth".
    std::string_view memoryPrefix = "Device1_Process{cam}_Buffer_0_DRAM_A_0_DRAM_A_0_";
    // See AreaTapGeometryConfig.
    bool resortFollowsVantage = true;
};

// The camera type, tap geometry, sensor size and region of interest, and
// the Bayer stage where there is one, of every camera of a layout.
template <const AppletShape& kShape, const ProcessLayout& kLayout, const AreaGeometryConstants& kConstants>
struct AreaGeometryBinding {
    static_assert(isValidShape(kConstants.sorter), "a sorter the decoder cannot write");
    static_assert(fitSorter(kConstants.geometries, kConstants.sorter), "a tap geometry the sorter cannot take");
    static_assert(kConstants.limits.xAlignment > 0, "a horizontal step of 0");
    static_assert(kConstants.limits.sensorWidthStep > 0, "a sensor-width step of 0");
    static_assert(kShape.bufferMemories > 0, "an image buffer without memory");

    static constexpr BayerStageConstants kStageConstants = kConstants.bayerStage;
    using BayerStage = BayerStageBinding<kShape, kLayout, kStageConstants, kImageGeometryIds>;

    static constexpr AreaTapGeometryConfig kBuffer{
        .shape = kConstants.sorter,
        .slots = areaTapGeometrySlots(kLayout, kConstants.sorter),
        .ids = kImageGeometryIds,
        .geometries = kConstants.geometries,
        .resortFollowsVantage = kConstants.resortFollowsVantage,
    };

    static std::uint32_t bitsPerPixel(AppletBase& applet, int process) {
        const std::int32_t type = shadowInt32(applet, process, sdk::FG_CAMERA_LINK_CAMTYPE);
        return bitsPerPixelOfCameraType(kConstants.cameraTypes->rows, static_cast<std::uint32_t>(type));
    }

    static constexpr RegionConfig kRegion{
        .buffer = &kBuffer,
        .bayer = BayerStage::kPhase,
        .vantagePoints = kConstants.vantagePoints,
        .limits = kConstants.limits,
        .xLength = cameraSlots(kLayout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_XLength"),
        .xOffset = cameraSlots(kLayout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_XOffset"),
        .yLength = cameraSlots(kLayout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_YLength"),
        .yOffset = cameraSlots(kLayout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_YOffset"),
        .ramAddressWidth = cameraSlots(kLayout, kConstants.memoryPrefix, kUnnumbered, "RamAddressWidth"),
        .ramDataWidth = cameraSlots(kLayout, kConstants.memoryPrefix, kUnnumbered, "RamDataWidth"),
        .bitsPerPixel = &bitsPerPixel,
        .memoryBanks = kShape.bufferMemories,
    };

    // The sensor-size limits depend on the bits per pixel: offered anew
    // after a camera type was taken.
    static void afterCameraType(AppletBase& applet, int process) {
        updateSensorSizeMaxima(applet, process, kRegion);
    }

    static constexpr CameraTypeConfig kCameraType =
        cameraTypeConfig(kLayout, *kConstants.cameraTypes, &afterCameraType);

    static constexpr CameraLinkCameraType kCameraTypeParameter{kCameraType};
    static constexpr TapGeometryParameter kTapGeometry{&kBuffer};
    static constexpr RegionParameter kSensorWidth{&kRegion, RegionField::SensorWidth};
    static constexpr RegionParameter kSensorHeight{&kRegion, RegionField::SensorHeight};
    static constexpr RegionParameter kVantagePoint{&kRegion, RegionField::VantagePoint};
    static constexpr RegionParameter kWidth{&kRegion, RegionField::Width};
    static constexpr RegionParameter kHeight{&kRegion, RegionField::Height};
    static constexpr RegionParameter kXOffset{&kRegion, RegionField::XOffset};
    static constexpr RegionParameter kYOffset{&kRegion, RegionField::YOffset};

    static constexpr HandlerBinding kGeometryBindings[] = {
        {sdk::FG_CAMERA_LINK_CAMTYPE, &kCameraTypeParameter},
        {sdk::FG_TAPGEOMETRY, &kTapGeometry},
        {sdk::FG_SENSORWIDTH, &kSensorWidth},
        {sdk::FG_SENSORHEIGHT, &kSensorHeight},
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
