// Faldrick's shape: one Camera Link full line-scan RGB camera, its simulator
// sending four pixels per 8 ns tick, a red, green and blue lookup table of
// 10-bit components always in the pixel path, lines of up to 32768 pixels in
// steps of 4. Its families, rows, tree and design start are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::faldrick {

inline constexpr applets::AppletShape kShape{
    .name = "Faldrick",
    .cameras = 1,
    .scan = applets::ScanType::Line,
    .configuration = applets::CameraConfiguration::Full,
    .pixels = applets::PixelFormat::Rgb,
    .pixelsPerClock = 4,
    .lutInBits = 10,
    .lutOutBits = 10,
    .maxLine = 32768,
    .maxLines = 0x1000000,
    .xAlignment = 4,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::faldrick
