// Orvalin's shape: two Camera Link base area-scan cameras with a Bayer
// colour filter, the simulator sending four pixels per 8 ns tick, red, green
// and blue lookup tables of 12-bit components, two memories per image buffer. Its families, rows, tree and design start
// are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::orvalin {

inline constexpr applets::AppletShape kShape{
    .name = "Orvalin",
    .cameras = 2,
    .scan = applets::ScanType::Area,
    .configuration = applets::CameraConfiguration::Base,
    .pixels = applets::PixelFormat::Bayer,
    .pixelsPerClock = 4,
    .lutInBits = 12,
    .lutOutBits = 12,
    .maxLine = 16384,
    .maxLines = 65535,
    .minLines = 4,
    .xAlignment = 4,
    .bufferMemories = 2,
    .trashOnDmaZero = true,
    .bayerInit = 2,  // RedFollowedByGreen
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::orvalin
