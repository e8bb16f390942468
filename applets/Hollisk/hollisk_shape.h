// Hollisk's shape: one Camera Link medium area-scan camera with a Bayer
// colour filter, the simulator sending four pixels per 8 ns tick, red, green
// and blue lookup tables of 12-bit components always in the pixel path,
// sensors and images of at least four lines, a frame buffer in four banks.
// Its families, rows, tree and design start are derived from it.
#pragma once

#include "engine/applet_shape.h"

namespace velk::hollisk {

inline constexpr applets::AppletShape kShape{
    .name = "Hollisk",
    .cameras = 1,
    .scan = applets::ScanType::Area,
    .configuration = applets::CameraConfiguration::Medium,
    .pixels = applets::PixelFormat::Bayer,
    .pixelsPerClock = 4,
    .lutInBits = 12,
    .lutOutBits = 12,
    .maxLine = 16384,
    .maxLines = 65535,
    .minLines = 4,
    .xAlignment = 4,
    .bufferMemories = 4,
    .trashOnDmaZero = true,
    .bayerInit = 2,  // RedFollowedByGreen
};
static_assert(applets::shapeIsSound(kShape));

}  // namespace velk::hollisk
