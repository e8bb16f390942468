// Elsquin's shape: two Camera Link RGB line-scan cameras of three 8-bit
// components without an output stage, the simulator sending one pixel per
// 8 ns tick, a red, green and blue lookup table of 8-bit components always in
// the pixel path, lines of up to 32768 pixels in steps of one. Its families, rows, tree and design start
// are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::elsquin {

inline constexpr applets::AppletShape kShape{
    .name = "Elsquin",
    .cameras = 2,
    .scan = applets::ScanType::Line,
    .configuration = applets::CameraConfiguration::Base,
    .pixels = applets::PixelFormat::Rgb,
    .pixelsPerClock = 1,
    .lutInBits = 8,
    .lutOutBits = 8,
    .maxLine = 32768,
    .maxLines = 0x1000000,
    .xAlignment = 1,
    .outputStage = false,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::elsquin
