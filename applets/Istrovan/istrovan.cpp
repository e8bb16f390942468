// Istrovan: the constants of its handler families, each family of
// applets/common bound to Istrovan's process layout of one camera, and the
// library's entry, whose instances are AppletBase over Istrovan's tables
// with those handlers.
#include "istrovan_tables.h"

#include "recipe/area_applet.h"
#include "rows/board_rows.h"
#include "rows/medium_configuration.h"

namespace velk::istrovan {

namespace {

// Istrovan's camera port, output format and camera status: the colour
// formats of the output stage.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kIstrovanEnumTables[enum_table::kYesNo], &kIstrovanEnumTables[enum_table::kOutputFormat]);

// Istrovan's camera type (the medium configuration's RGB ones), tap
// geometry, sensor size, region of interest and white balance: the image
// buffer of one memory, described under its own name, and no Bayer stage.
constexpr applets::AreaGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkMediumRgbTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kAreaTapGeometries,
    .vantagePoints = &kIstrovanEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::areaLimits(kShape),
    .bayerStage = {.whiteBalance = true,
                   .maxGain = applets::board_rows::kWhiteBalanceMaxGain,
                   .whiteBalancePrefix = "Device1_Process{cam}_WhiteBalance_White_"},
    .memoryPrefix = "Device1_Process{cam}_Buffer_0_DRAM_A_0_",
};
using ImageGeometry = applets::AreaGeometryBinding<kShape, kLayout, kImageGeometry>;

// Istrovan's debug and injection interface: it inserts only at a source
// whose operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);

using Families = Recipe::Families<kCameraPort, ImageGeometry, kDebug>;

}  // namespace

}  // namespace velk::istrovan

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::istrovan;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &istrovanTables, Families::kHandlers, kInfo>;
}
