// The Hollisk applet: one Camera Link area-scan camera with a Bayer colour
// filter in the medium configuration, with its trigger module. An instance
// is the shared applet machinery over Hollisk's tables with its handler
// families bound (hollisk.cpp); what it answers without one is its Info.
#pragma once

#include <cstdint>

namespace velk::hollisk {

// The applet-information requests of the Info export.
std::int32_t info(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2);

}  // namespace velk::hollisk
