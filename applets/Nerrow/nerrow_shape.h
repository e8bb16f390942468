// Nerrow's shape: one Camera Link full area-scan camera with a Bayer colour
// filter, read as lines through the line sorter, its frame gathered in the
// buffer (no sensor height), the simulator sending eight pixels per 8 ns
// tick, red, green and blue lookup tables of 10-bit components always in the
// pixel path, lines of 16 to 16384 pixels in steps of 8 and frames of 4 to
// 65535 lines. Its families, rows, tree and design start are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::nerrow {

inline constexpr applets::AppletShape kShape{
    .name = "Nerrow",
    .cameras = 1,
    .scan = applets::ScanType::Area,
    .configuration = applets::CameraConfiguration::Full,
    .pixels = applets::PixelFormat::Bayer,
    .pixelsPerClock = 8,
    .lutInBits = 10,
    .lutOutBits = 10,
    .maxLine = 16384,
    .maxLines = 65535,
    .minLines = 4,
    .xAlignment = 8,
    .minWidth = 16,
    .trashOnDmaZero = true,
    .framesInSorter = true,
    .bayerInit = 2,  // RedFollowedByGreen
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::nerrow
