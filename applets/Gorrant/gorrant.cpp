// Gorrant: the constants of its handler families, each family of
// applets/common bound to Gorrant's one-camera layout, and the library's entry,
// whose instances are AppletBase over Gorrant's tables with those handlers.
#include "gorrant_tables.h"

#include "recipe/line_scan_applet.h"
#include "rows/medium_configuration.h"

namespace velk::gorrant {

namespace {

// Gorrant's camera port, image selector, camera status and output format:
// the colour formats of the output stage.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kGorrantEnumTables[enum_table::kYesNo], &kGorrantEnumTables[enum_table::kOutputFormat]);

// Gorrant's debug and inject interface: it inserts at the selected source
// without reading its operation mode first.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::None);

// Gorrant's medium RGB camera types, the eleven four-tap geometries without
// 3X on a sorter without dummy taps, and the lines of its shape.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkMediumRgbTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kLineTapGeometriesWithout3X,
    .vantagePoints = &kGorrantEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::lineCameraLimits(kShape),
    .dummyTapCount = false,
};

using Families = Recipe::Families<kCameraPort, kDebug, kGeometry, Recipe::WhiteBalance>;

}  // namespace

}  // namespace velk::gorrant

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::gorrant;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &gorrantTables, Families::kHandlers, kInfo>;
}
