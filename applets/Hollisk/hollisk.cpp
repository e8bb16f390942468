// Hollisk: the constants of its handler families, each family of
// applets/common bound to Hollisk's process layout of one camera, and the
// library's entry, whose instances are AppletBase over Hollisk's tables
// with those handlers.
#include "hollisk_tables.h"

#include "recipe/area_applet.h"
#include "rows/board_rows.h"
#include "rows/medium_configuration.h"

namespace velk::hollisk {

namespace {

// Hollisk's camera port, output format and camera status: the colour formats
// of the output stage.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kHolliskEnumTables[enum_table::kYesNo], &kHolliskEnumTables[enum_table::kOutputFormat]);

// Hollisk's camera type (the medium configuration's), tap geometry, sensor
// size, region of interest and Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkMediumTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kHolliskEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(kShape),
    .bayerStage = {.patterns = &kHolliskEnumTables[enum_table::kBayerPhase],
                   .maxGain = applets::board_rows::kWhiteBalanceMaxGain},
};
using ImageGeometry = applets::AreaGeometryBinding<kShape, kLayout, kImageGeometry>;

// Hollisk's debug and injection interface: it inserts only at a source whose
// operation mode it can read, and a monitor source whose pixel value the
// design's tree does not show offers no output pixel range (maximum 0).
constexpr applets::DebugInterfaceConstants kDebug = applets::family_constants::debugInterface(
    applets::DebugChoiceCheck::OperationModeReadable, applets::DebugMissingPixelNode::ZeroesMaximum);

using Families = Recipe::Families<kCameraPort, ImageGeometry, kDebug>;

}  // namespace

}  // namespace velk::hollisk

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::hollisk;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &holliskTables, Families::kHandlers, kInfo>;
}
