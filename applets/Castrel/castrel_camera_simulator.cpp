// Castrel's camera simulator: three pixels per 8 ns tick (375 MHz at most).
#include <cstdint>

#include "camera_simulator.h"
#include "castrel_handlers.h"
#include "castrel_tree.h"

namespace velk::castrel {

namespace {

// The five choice sets point into kCastrelEnumTables by enum_table position, so the simulator
// offers whatever rows those tables hold.
constexpr applets::CameraSimulatorConstants kSimulator{
    .sources = &kCastrelEnumTables[enum_table::kImageSource],
    .patterns = &kCastrelEnumTables[enum_table::kSimulatorPattern],
    .rolls = &kCastrelEnumTables[enum_table::kOnOff],
    .speedModes = &kCastrelEnumTables[enum_table::kSimulatorSpeedMode],
    .triggerModes = &kCastrelEnumTables[enum_table::kSimulatorTriggerMode],
    .pixelsPerClock = 3,
};

using Binding = applets::CameraSimulatorBinding<kLayout, kSimulator>;

}  // namespace

applets::HandlerSet cameraSimulatorHandlers() { return Binding::kBindings; }

// Delegates to Binding::configValue for the given process and SDK id. The result is always
// returned as a double, whatever the parameter's form.
double computeConfigValue(applets::AppletBase& applet, int process, std::int32_t sdkId) {
    return Binding::configValue(applet, process, sdkId);
}

}  // namespace velk::castrel
