// The Orvalin applet: two Camera Link area-scan cameras on one board, each
// with its own image path, sharing one trigger module. The registry, event
// and CQ-id binding come from its tables through the shared applet machinery.
#pragma once

#include <cstdint>

#include "applet_base.h"

namespace velk::orvalin {

class Orvalin : public applets::AppletBase {
public:
    explicit Orvalin(const framework::AppletDefinition& definition);
};

// The applet-information requests of the Info export.
std::int32_t info(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2);

}  // namespace velk::orvalin
