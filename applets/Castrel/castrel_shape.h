// Castrel's shape: two Camera Link base line-scan gray cameras, the
// simulator sending three pixels per 8 ns tick (375 MHz exactly), a gray
// lookup table of 12-bit pixels to 16-bit values that the design can switch
// out of the pixel path, lines of up to 49140 pixels in steps of 4. Its families, rows, tree and design start
// are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::castrel {

inline constexpr applets::AppletShape kShape{
    .name = "Castrel",
    .cameras = 2,
    .scan = applets::ScanType::Line,
    .configuration = applets::CameraConfiguration::Base,
    .pixels = applets::PixelFormat::Gray,
    .pixelsPerClock = 3,
    .lutInBits = 12,
    .lutOutBits = 16,
    .lutSwitchable = true,
    .maxLine = 49140,
    .maxLines = 0x1000000,
    .xAlignment = 4,
    .simulatorClock = applets::SimulatorClock::AtTick,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::castrel
