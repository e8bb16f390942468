// The Castrel applet: two Camera Link base line-scan gray cameras on one
// board, each with its own image path, line and image trigger, sharing one
// I/O block. The registry, event and CQ-id binding, the parameter-info tree,
// the dispatch, configuration files and defaults come from its tables
// through the shared applet machinery.
#pragma once

#include <cstdint>

#include "applet_base.h"

namespace velk::castrel {

class Castrel : public applets::AppletBase {
public:
    explicit Castrel(const framework::AppletDefinition& definition);
};

// The applet-information requests of the Info export.
std::int32_t info(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2);

}  // namespace velk::castrel
