// Jarnwell's shape: one Camera Link medium line-scan gray camera, its
// simulator sending four pixels per 8 ns tick, a 12-bit gray lookup table
// always in the pixel path, lines of up to 49136 pixels in steps of 8. Its families, rows, tree and design start
// are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::jarnwell {

inline constexpr applets::AppletShape kShape{
    .name = "Jarnwell",
    .cameras = 1,
    .scan = applets::ScanType::Line,
    .configuration = applets::CameraConfiguration::Medium,
    .pixels = applets::PixelFormat::Gray,
    .pixelsPerClock = 4,
    .lutInBits = 12,
    .lutOutBits = 12,
    .maxLine = 49136,
    .maxLines = 0x1000000,
    .xAlignment = 8,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::jarnwell
