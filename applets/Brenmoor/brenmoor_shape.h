// Brenmoor's shape: two Camera Link base area-scan gray cameras, the
// simulator sending four pixels per 8 ns tick, a gray lookup table of 12-bit
// pixels to 16-bit values that the design can switch out of the pixel path,
// sensors and images down to a single line, two memories per image buffer. Its families, rows, tree and design start
// are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::brenmoor {

inline constexpr applets::AppletShape kShape{
    .name = "Brenmoor",
    .cameras = 2,
    .scan = applets::ScanType::Area,
    .configuration = applets::CameraConfiguration::Base,
    .pixels = applets::PixelFormat::Gray,
    .pixelsPerClock = 4,
    .lutInBits = 12,
    .lutOutBits = 16,
    .lutSwitchable = true,
    .maxLine = 16384,
    .maxLines = 65535,
    .xAlignment = 4,
    .bufferMemories = 2,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::brenmoor
