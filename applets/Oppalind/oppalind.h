// The Oppalind applet: one Camera Link full-configuration gray area-scan
// camera on one board, with its image path in one process and the board's
// trigger module in another. An instance is the shared applet machinery over
// Oppalind's tables with its handler families bound (oppalind.cpp); what it
// answers without one is its Info.
#pragma once

#include <cstdint>

namespace velk::oppalind {

// The applet-information requests of the Info export.
std::int32_t info(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2);

}  // namespace velk::oppalind
