// Jarnwell: the constants of its handler families, each family of
// applets/common bound to Jarnwell's one-camera layout, and the library's entry,
// whose instances are AppletBase over Jarnwell's tables with those handlers.
#include "jarnwell_tables.h"

#include "recipe/line_scan_applet.h"
#include "rows/medium_configuration.h"

namespace velk::jarnwell {

namespace {

// Jarnwell's camera port, image selector, camera status and output format:
// the gray formats of the output stage.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kJarnwellEnumTables[enum_table::kYesNo], &kJarnwellEnumTables[enum_table::kOutputFormat]);

// Jarnwell's debug and inject interface: it inserts only at a source whose
// operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);

// Jarnwell's medium camera types, its 15 tap geometries and the lines of its
// shape.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkMediumTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kMediumLineTapGeometries,
    .vantagePoints = &kJarnwellEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::lineCameraLimits(kShape),
};

using Families = Recipe::Families<kCameraPort, kDebug, kGeometry>;

}  // namespace

}  // namespace velk::jarnwell

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::jarnwell;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &jarnwellTables, Families::kHandlers, kInfo>;
}
