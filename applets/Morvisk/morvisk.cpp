// Morvisk: the constants of its handler families, each family of
// applets/common bound to Morvisk's one-camera layout, and the library's
// entry, whose instances are AppletBase over Morvisk's tables with those
// handlers.
#include "morvisk_tables.h"

#include "recipe/line_scan_applet.h"
#include "rows/full_configuration.h"

namespace velk::morvisk {

namespace {

// Morvisk's camera port, image selector, camera status and output format:
// the gray formats of the output stage.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kMorviskEnumTables[enum_table::kYesNo], &kMorviskEnumTables[enum_table::kOutputFormat]);

// Morvisk's debug and inject interface: it inserts only at a source whose
// operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);

// Morvisk's camera types, tap geometry and region of interest: a full
// camera's sorter and the lines of its shape.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkFullTypes,
    .sorter = applets::kFullConfigurationSorter,
    .geometries = applets::kFullLineTapGeometries,
    .vantagePoints = &kMorviskEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::lineCameraLimits(kShape),
};

using Families = Recipe::Families<kCameraPort, kDebug, kGeometry>;

}  // namespace

}  // namespace velk::morvisk

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::morvisk;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &morviskTables, Families::kHandlers, kInfo>;
}
