// The Brenmoor applet: two Camera Link area-scan cameras on one board, each
// with its own image path, sharing one trigger module. An instance is the
// shared applet machinery over Brenmoor's tables with its handler families
// bound (brenmoor.cpp); what it answers without one is its Info.
#pragma once

#include <cstdint>

namespace velk::brenmoor {

// The applet-information requests of the Info export.
std::int32_t info(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2);

}  // namespace velk::brenmoor
