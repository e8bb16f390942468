// Brenmoor: the constants of its handler families, each family of
// applets/common bound to Brenmoor's process layout, and the library's entry,
// whose instances are AppletBase over Brenmoor's tables with those handlers.
#include "brenmoor_tables.h"

#include "recipe/area_applet.h"

namespace velk::brenmoor {

namespace {

// Brenmoor's camera port, output format and camera status: the gray formats
// of the output stage; each camera's converters are switched on its own DMA
// index.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kBrenmoorEnumTables[enum_table::kYesNo], &kBrenmoorEnumTables[enum_table::kOutputFormat]);

// Brenmoor's camera type, tap geometry, sensor size and region of interest.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkBaseTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kBrenmoorEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(kShape),
};
using ImageGeometry = applets::AreaGeometryBinding<kShape, kLayout, kImageGeometry>;

using Families = Recipe::Families<kCameraPort, ImageGeometry>;

}  // namespace

}  // namespace velk::brenmoor

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::brenmoor;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &brenmoorTables, Families::kHandlers, kInfo>;
}
