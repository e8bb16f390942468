// Kestravel's shape: one Camera Link medium area-scan gray camera, the
// simulator sending four pixels per 8 ns tick, a 12-bit gray lookup table
// always in the pixel path, sensors and images down to a single line, a frame
// buffer in four banks. Its families, rows, tree and design start
// are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::kestravel {

inline constexpr applets::AppletShape kShape{
    .name = "Kestravel",
    .cameras = 1,
    .scan = applets::ScanType::Area,
    .configuration = applets::CameraConfiguration::Medium,
    .pixels = applets::PixelFormat::Gray,
    .pixelsPerClock = 4,
    .lutInBits = 12,
    .lutOutBits = 12,
    .maxLine = 16384,
    .maxLines = 65535,
    .xAlignment = 4,
    .bufferMemories = 4,
    .trashOnDmaZero = true,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::kestravel
