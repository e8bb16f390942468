// Lunmark's shape: one Camera Link full area-scan RGB camera read as lines
// through the four-tap line sorter, its frame gathered in the buffer (no
// sensor height), the simulator sending four pixels per 8 ns tick, red,
// green and blue 10-bit lookup tables always in the pixel path, lines of up
// to 16384 pixels in steps of 4 and frames of up to 65535 lines. Its
// families, rows, tree and design start are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::lunmark {

inline constexpr applets::AppletShape kShape{
    .name = "Lunmark",
    .cameras = 1,
    .scan = applets::ScanType::Area,
    .configuration = applets::CameraConfiguration::Full,
    .pixels = applets::PixelFormat::Rgb,
    .pixelsPerClock = 4,
    .lutInBits = 10,
    .lutOutBits = 10,
    .maxLine = 16384,
    .maxLines = 65535,
    .xAlignment = 4,
    .trashOnDmaZero = true,
    .framesInSorter = true,
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::lunmark
