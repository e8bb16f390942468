// Oppalind's shape: one Camera Link full area-scan gray camera read as
// lines through the line sorter, its frame gathered in the buffer (no sensor
// height), the simulator sending eight pixels per 8 ns tick, a 10-bit gray
// lookup table always in the pixel path, lines of up to 16384 pixels in steps
// of 8 and frames of up to 65535 lines. Its families, rows, tree and design start
// are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::oppalind {

inline constexpr applets::AppletShape kShape{
    .name = "Oppalind",
    .cameras = 1,
    .scan = applets::ScanType::Area,
    .configuration = applets::CameraConfiguration::Full,
    .pixels = applets::PixelFormat::Gray,
    .pixelsPerClock = 8,
    .lutInBits = 10,
    .lutOutBits = 10,
    .maxLine = 16384,
    .maxLines = 65535,
    .xAlignment = 8,
    .trashOnDmaZero = true,
    .framesInSorter = true,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::oppalind
