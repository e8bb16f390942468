// Orvalin's handler families: each family of applets/common bound to
// Orvalin's CQ slots, processes and constants in a file of its own, and
// collected by orvalinTables().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cq_access.h"
#include "orvalin_cq_names.h"
#include "parameter_table.h"
#include "process_layout.h"

namespace velk::orvalin {

// Two cameras, the board's trigger and I/O in process 2.
inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, 2};

// The slot of a CQ name of Orvalin's design, found at compile time.
consteval std::uint16_t slot(std::string_view name) {
    const std::size_t position = applets::slotOf(kCqParameterNames, name);
    if (position >= std::size(kCqParameterNames)) throw "not a CQ parameter of Orvalin";
    return static_cast<std::uint16_t>(position);
}

// The slots of a parameter of process 0 and of its process-1 twin.
consteval applets::Twin twin(std::string_view process0, std::string_view process1) {
    return applets::Twin{{slot(process0), slot(process1)}};
}

// A parameter both processes share.
consteval applets::Twin shared(std::string_view name) { return applets::Twin{{slot(name), slot(name)}}; }

applets::HandlerSet identityAndBoardStatusHandlers();
applets::HandlerSet cameraPortHandlers();        // camera port, output format, camera status
applets::HandlerSet imageGeometryHandlers();     // camera type, tap geometry, sensor and region of interest, Bayer
applets::HandlerSet cameraSimulatorHandlers();
applets::HandlerSet lookupTableHandlers();
applets::HandlerSet triggerInputOutputHandlers();  // trigger input, statistics and outputs
applets::HandlerSet triggerGeneratorHandlers();    // pulse-form generators, mode machine, software trigger
applets::HandlerSet debugHandlers();

// Start-up: the trigger generators of a camera brought to their idle state.
void idleTriggerGenerators(applets::AppletBase& applet, int process);
// The camera-simulator rates a configuration file keeps.
double computeConfigValue(applets::AppletBase& applet, int process, std::int32_t id);

}  // namespace velk::orvalin
