// Castrel's handler families: each family of applets/common bound to
// Castrel's CQ slots, processes and constants, collected by castrelTables().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "castrel_cq_names.h"
#include "parameter_table.h"

namespace velk::castrel {

// The slot of a CQ name of Castrel's design, found at compile time.
consteval std::uint16_t slot(std::string_view name) {
    const std::size_t position = applets::slotOf(kCqParameterNames, name);
    if (position >= std::size(kCqParameterNames)) throw "not a CQ parameter of Castrel";
    return static_cast<std::uint16_t>(position);
}

applets::HandlerSet identityAndBoardStatusHandlers();

}  // namespace velk::castrel
