// Castrel: the constants of its handler families, each family of
// applets/common bound to Castrel's process layout, and the library's entry,
// whose instances are AppletBase over Castrel's tables with those handlers.
#include "castrel_tables.h"

#include "recipe/line_scan_applet.h"

namespace velk::castrel {

namespace {

// Castrel's camera port, image selector, camera status and output format:
// the gray formats of the output stage.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kCastrelEnumTables[enum_table::kYesNo], &kCastrelEnumTables[enum_table::kOutputFormat]);

// Castrel's debug and inject interface: it inserts only at a source whose
// operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);

// Castrel's camera type, tap geometry and the lines of its shape.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkBaseTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kLineTapGeometries,
    .vantagePoints = &kCastrelEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::lineCameraLimits(kShape),
};

using Families = Recipe::Families<kCameraPort, kDebug, kGeometry>;

}  // namespace

}  // namespace velk::castrel

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::castrel;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &castrelTables, Families::kHandlers, kInfo>;
}
