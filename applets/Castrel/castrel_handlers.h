// Castrel's handler families: each family of applets/common bound to
// Castrel's CQ slots, processes and constants, collected by castrelTables().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "castrel_cq_names.h"
#include "cq_access.h"
#include "parameter_table.h"
#include "process_layout.h"

namespace velk::castrel {

// Two cameras, the board's trigger and I/O in process 2.
inline constexpr applets::ProcessLayout kLayout{kCqParameterNames, 2};

// The slot of a CQ name of Castrel's design, found at compile time.
consteval std::uint16_t slot(std::string_view name) {
    const std::size_t position = applets::slotOf(kCqParameterNames, name);
    if (position >= std::size(kCqParameterNames)) throw "not a CQ parameter of Castrel";
    return static_cast<std::uint16_t>(position);
}

// The slots of a parameter of process 0 and of its process-1 twin.
consteval applets::Twin twin(std::string_view process0, std::string_view process1) {
    return applets::Twin{{slot(process0), slot(process1)}};
}

// A parameter both processes share.
consteval applets::Twin shared(std::string_view name) { return applets::Twin{{slot(name), slot(name)}}; }

applets::HandlerSet identityAndBoardStatusHandlers();
applets::HandlerSet cameraPortHandlers();  // camera format, port, image selector, status, output format
applets::HandlerSet lookupTableHandlers();
applets::HandlerSet cameraSimulatorHandlers();
applets::HandlerSet debugHandlers();
applets::HandlerSet geometryHandlers();       // camera format, tap geometry, region of interest
applets::HandlerSet imageTriggerHandlers();   // image trigger, flash, software trigger
applets::HandlerSet lineTriggerHandlers();    // line trigger, ExSync, shaft encoder
applets::HandlerSet ioMappingHandlers();      // CC, GPO, front GPO, analyzers, custom signal events

// The camera-simulator rates a configuration file keeps.
double computeConfigValue(applets::AppletBase& applet, int process, std::int32_t id);

}  // namespace velk::castrel
