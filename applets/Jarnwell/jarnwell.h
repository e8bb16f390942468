// The Jarnwell applet: one Camera Link medium line-scan gray camera with its
// image path, line and image trigger, and the board's I/O block. An instance
// is the shared applet machinery over Jarnwell's tables with its handler
// families bound (jarnwell.cpp); what it answers without one is its Info.
#pragma once

#include <cstdint>

namespace velk::jarnwell {

// The applet-information requests of the Info export.
std::int32_t info(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2);

}  // namespace velk::jarnwell
