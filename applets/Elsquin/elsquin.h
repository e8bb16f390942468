// The Elsquin applet: two Camera Link base line-scan gray cameras on one
// board, each with its own image path, line and image trigger, sharing one
// I/O block. An instance is the shared applet machinery over Elsquin's
// tables with its handler families bound (elsquin.cpp); what it answers
// without one is its Info.
#pragma once

#include <cstdint>

namespace velk::elsquin {

// The applet-information requests of the Info export.
std::int32_t info(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2);

}  // namespace velk::elsquin
