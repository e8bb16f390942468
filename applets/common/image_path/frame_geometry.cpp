#include "image_path/frame_geometry.h"

#include "engine/cq_access.h"

namespace velk::applets {

namespace {

// A shadow, wide: one a configuration load stored unchecked may lie anywhere
// in 32 bits, and the sum of two must not wrap.
std::int64_t shadowWide(AppletBase& applet, int process, std::int32_t id) {
    return std::int64_t{static_cast<std::uint32_t>(shadowInt32(applet, process, id))};
}

}  // namespace

namespace frame_geometry_detail {

std::int64_t frameLimit(AppletBase& applet, int process, const LineGeometryConfig& config, LineGeometryField field) {
    const std::int32_t other = field == LineGeometryField::Height ? config.ids.yOffset : config.ids.height;
    return std::int64_t{config.limits.maxHeight} - shadowWide(applet, process, other);
}

bool frameFits(AppletBase& applet, int process, const LineGeometryConfig& config) {
    return shadowWide(applet, process, config.ids.yOffset) + shadowWide(applet, process, config.ids.height) <=
           std::int64_t{config.limits.maxHeight};
}

// The buffer's Y length is written with every height; the Y offset goes to
// the buffer's own.
void writeFrame(AppletBase& applet, int process, const LineGeometryConfig& config, LineGeometryField field,
                std::int32_t value) {
    if (field == LineGeometryField::YOffset) {
        writeCq32(applet, config.yOffsetSlot.of(process), process, static_cast<std::uint32_t>(value));
    }
}

}  // namespace frame_geometry_detail

}  // namespace velk::applets
