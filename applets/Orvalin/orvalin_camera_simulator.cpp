// Orvalin's camera simulator: four pixels per 8 ns tick.
#include <cstdint>

#include "camera_simulator.h"
#include "orvalin_handlers.h"
#include "orvalin_tree.h"

namespace velk::orvalin {

namespace {

// Each choice list points at a whole table of kOrvalinEnumTables by its named position. At four
// pixels per 8 ns tick, a 1024-pixel line takes 256 ticks, which is 2048 ns.
constexpr applets::CameraSimulatorConstants kSimulator{
    .sources = &kOrvalinEnumTables[enum_table::kImageSource],
    .patterns = &kOrvalinEnumTables[enum_table::kSimulatorPattern],
    .rolls = &kOrvalinEnumTables[enum_table::kOnOff],
    .speedModes = &kOrvalinEnumTables[enum_table::kSimulatorSpeedMode],
    .triggerModes = &kOrvalinEnumTables[enum_table::kSimulatorTriggerMode],
    .pixelsPerClock = 4,
};

using Binding = applets::CameraSimulatorBinding<kLayout, kSimulator>;

}  // namespace

// Exposes the handlers of the simulator binding to kLayout and kSimulator.
applets::HandlerSet cameraSimulatorHandlers() { return Binding::kBindings; }

// Binding lives in an unnamed namespace, so other files reach its configValue only through this
// forwarder.
double computeConfigValue(applets::AppletBase& applet, int process, std::int32_t sdkId) {
    return Binding::configValue(applet, process, sdkId);
}

}  // namespace velk::orvalin
