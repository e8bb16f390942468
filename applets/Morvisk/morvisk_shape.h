// Morvisk's shape: one Camera Link full line-scan gray camera, its simulator
// sending eight pixels per 8 ns tick, a 10-bit gray lookup table always in the
// pixel path, lines of up to 52416 pixels in steps of 8. Its families, rows,
// tree and design start are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::morvisk {

inline constexpr applets::AppletShape kShape{
    .name = "Morvisk",
    .cameras = 1,
    .scan = applets::ScanType::Line,
    .configuration = applets::CameraConfiguration::Full,
    .pixels = applets::PixelFormat::Gray,
    .pixelsPerClock = 8,
    .lutInBits = 10,
    .lutOutBits = 10,
    .maxLine = 52416,
    .maxLines = 0x1000000,
    .xAlignment = 8,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::morvisk
