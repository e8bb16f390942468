// Kestravel: the constants of its handler families, each family of
// applets/common bound to Kestravel's process layout of one camera, and the
// library's entry, whose instances are AppletBase over Kestravel's tables
// with those handlers.
#include "kestravel_tables.h"

#include "recipe/area_applet.h"
#include "rows/medium_configuration.h"

namespace velk::kestravel {

namespace {

// Kestravel's camera port, output format and camera status: the gray formats
// of the output stage.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kKestravelEnumTables[enum_table::kYesNo], &kKestravelEnumTables[enum_table::kOutputFormat]);

// Kestravel's camera type (the medium configuration's), tap geometry,
// sensor size and region of interest; no Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkMediumTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kKestravelEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(kShape),
};
using ImageGeometry = applets::AreaGeometryBinding<kShape, kLayout, kImageGeometry>;

// Kestravel's debug and injection interface: it inserts only at a source
// whose operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);

using Families = Recipe::Families<kCameraPort, ImageGeometry, kDebug>;

}  // namespace

}  // namespace velk::kestravel

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::kestravel;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &kestravelTables, Families::kHandlers, kInfo>;
}
