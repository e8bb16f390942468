// Gorrant's shape: one Camera Link medium line-scan RGB camera, its
// simulator sending two pixels per 8 ns tick, a red, green and blue lookup
// table of 12-bit components always in the pixel path, lines of up to 32768
// pixels in steps of 4. Its families, rows, tree and design start are derived
// from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::gorrant {

inline constexpr applets::AppletShape kShape{
    .name = "Gorrant",
    .cameras = 1,
    .scan = applets::ScanType::Line,
    .configuration = applets::CameraConfiguration::Medium,
    .pixels = applets::PixelFormat::Rgb,
    .pixelsPerClock = 2,
    .lutInBits = 12,
    .lutOutBits = 12,
    .maxLine = 32768,
    .maxLines = 0x1000000,
    .xAlignment = 4,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::gorrant
