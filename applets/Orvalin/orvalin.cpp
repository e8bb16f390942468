// Orvalin: the constants of its handler families, each family of
// applets/common bound to Orvalin's process layout, and the library's entry,
// whose instances are AppletBase over Orvalin's tables with those handlers.
#include "orvalin_tables.h"

#include "recipe/area_applet.h"

namespace velk::orvalin {

namespace {

// Orvalin's camera port, output format and camera status: the colour formats
// of the output stage; both cameras' converters are switched on DMA index 0.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kOrvalinEnumTables[enum_table::kYesNo], &kOrvalinEnumTables[enum_table::kOutputFormat]);

// Orvalin's camera type, tap geometry, sensor size, region of interest and Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkBaseTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kOrvalinEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(kShape),
    .bayerStage = {.patterns = &kOrvalinEnumTables[enum_table::kBayerPhase],
                   .maxGain = applets::board_rows::kWhiteBalanceMaxGain},
};
using ImageGeometry = applets::AreaGeometryBinding<kShape, kLayout, kImageGeometry>;

using Families = Recipe::Families<kCameraPort, ImageGeometry>;

}  // namespace

}  // namespace velk::orvalin

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::orvalin;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &orvalinTables, Families::kHandlers, kInfo>;
}
