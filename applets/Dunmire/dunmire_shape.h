// Dunmire's shape: two Camera Link RGB area-scan cameras of three 8-bit
// components whose design passes them on as they come (no output stage), the
// simulator sending one pixel per 8 ns tick, red, green and blue lookup tables
// of 8-bit components, one memory per image buffer. Its families, rows, tree and design start
// are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::dunmire {

inline constexpr applets::AppletShape kShape{
    .name = "Dunmire",
    .cameras = 2,
    .scan = applets::ScanType::Area,
    .configuration = applets::CameraConfiguration::Base,
    .pixels = applets::PixelFormat::Rgb,
    .pixelsPerClock = 1,
    .lutInBits = 8,
    .lutOutBits = 8,
    .maxLine = 16384,
    .maxLines = 65535,
    .xAlignment = 1,
    .sensorWidthStep = 1,
    .bufferMemories = 1,
    .outputStage = false,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::dunmire
