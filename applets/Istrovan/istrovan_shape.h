// Istrovan's shape: one Camera Link medium area-scan RGB camera, the
// simulator sending two pixels per 8 ns tick, a 12-bit table per colour
// always in the pixel path, sensors and images down to a single line, widths
// in steps of 4 and the widest sensor a readout from the bottom allows in
// steps of 2, a frame buffer of one memory. Its families, rows, tree and
// design start are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::istrovan {

inline constexpr applets::AppletShape kShape{
    .name = "Istrovan",
    .cameras = 1,
    .scan = applets::ScanType::Area,
    .configuration = applets::CameraConfiguration::Medium,
    .pixels = applets::PixelFormat::Rgb,
    .pixelsPerClock = 2,
    .lutInBits = 12,
    .lutOutBits = 12,
    .maxLine = 16384,
    .maxLines = 65535,
    .xAlignment = 4,
    .sensorWidthStep = 2,
    .bufferMemories = 1,
    .trashOnDmaZero = true,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::istrovan
