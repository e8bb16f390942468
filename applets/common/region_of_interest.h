// Sensor size, vantage point and region of interest of an area-scan camera
// process: the checks that keep the region inside what the sensor, the
// readout corner and the image buffer's memory allow, the buffer rebuilt
// after every accepted change, and the maxima of the parameter-info tree kept
// in step with the current values.
#pragma once

#include <cstdint>

#include "bayer.h"
#include "cq_access.h"
#include "parameter_table.h"
#include "tap_geometry.h"

namespace velk::applets {

struct RegionLimits {
    std::uint32_t maxWidth;   // horizontal limit unless the sensor width is (vantage points 1, 3)
    std::uint32_t maxHeight;  // vertical limit unless the sensor height is (vantage points 2, 3)
    std::uint32_t minSensorWidth;
    std::uint32_t minSensorHeight;
    std::uint32_t minWidth;
    std::uint32_t minHeight;
    std::uint32_t xAlignment;  // FG_WIDTH and FG_XOFFSET are multiples of it (else ErrAlignment)
};

struct RegionConfig {
    const AreaTapGeometryConfig* buffer;  // rebuilt after every change; its ids name the seven shadows
    const BayerConfig* bayer;             // re-phased after every change; null without a Bayer stage
    const EnumTable* vantagePoints;
    RegionLimits limits;
    Twin xLength;
    Twin xOffset;
    Twin yLength;
    Twin yOffset;
    Twin ramAddressWidth;  // the image-buffer memory, read for the sensor-size limits
    Twin ramDataWidth;
    // Bits per pixel of the process's camera as it is configured now.
    std::uint32_t (*bitsPerPixel)(AppletBase& applet, int process);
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

}  // namespace velk::applets
