// The Faldrick applet: one Camera Link full line-scan RGB camera with its
// image path, line and image trigger, and the board's I/O block. An
// instance is the shared applet machinery over Faldrick's tables with its
// handler families bound (faldrick.cpp); what it answers without one is its
// Info.
#pragma once

#include <cstdint>

namespace velk::faldrick {

// The applet-information requests of the Info export.
std::int32_t info(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2);

}  // namespace velk::faldrick
