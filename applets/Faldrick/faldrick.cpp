// Faldrick: the constants of its handler families, each family of
// applets/common bound to Faldrick's one-camera layout, and the library's
// entry, whose instances are AppletBase over Faldrick's tables with those
// handlers.
#include "faldrick_tables.h"

#include "recipe/line_scan_applet.h"
#include "rows/full_configuration.h"

namespace velk::faldrick {

namespace {

// Faldrick's camera port, image selector, camera status and output format:
// the colour formats of the output stage.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kFaldrickEnumTables[enum_table::kYesNo], &kFaldrickEnumTables[enum_table::kOutputFormat]);

// Faldrick's debug and inject interface: it inserts only at a source whose
// operation mode it can read, and a monitor source whose pixel value the
// library's tree does not show has an output pixel maximum of 0.
constexpr applets::DebugInterfaceConstants kDebug = applets::family_constants::debugInterface(
    applets::DebugChoiceCheck::OperationModeReadable, applets::DebugMissingPixelNode::ZeroesMaximum);

// Faldrick's camera types, tap geometry and region of interest: the full RGB
// types, a sorter of four taps and sixteen resort selects without dummy
// taps, and the lines of its shape.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &applets::kCameraLinkFullRgbTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kLineTapGeometriesWithout3X,
    .vantagePoints = &kFaldrickEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::lineCameraLimits(kShape),
    .dummyTapCount = false,
};

using Families = Recipe::Families<kCameraPort, kDebug, kGeometry, Recipe::WhiteBalance>;

}  // namespace

}  // namespace velk::faldrick

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::faldrick;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &faldrickTables, Families::kHandlers, kInfo>;
}
