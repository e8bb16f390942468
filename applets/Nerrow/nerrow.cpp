// Nerrow: the constants of its handler families, each family of
// applets/common bound to Nerrow's process layout (one camera), and the
// library's entry, whose instances are AppletBase over Nerrow's tables with
// those handlers.
#include "nerrow_tables.h"

#include "image_path/frame_geometry.h"
#include "recipe/area_applet.h"
#include "rows/board_rows.h"
#include "rows/full_configuration.h"

namespace velk::nerrow {

namespace {

// Nerrow's camera port, output format and camera status: colour formats of
// 8, 10 and 16 bits a component, a pixel clock per cable channel.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kNerrowEnumTables[enum_table::kYesNo], &kNerrowEnumTables[enum_table::kOutputFormat]);

// The camera type, the full configuration's tap geometries and the region
// of interest of its shape, its frame gathered in the buffer, and the Bayer
// stage that every change of the region re-phases.
constexpr applets::LineGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkFullTypes,
    .sorter = applets::kFullConfigurationSorter,
    .geometries = applets::kFullLineTapGeometries,
    .vantagePoints = &kNerrowEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::lineCameraLimits(kShape),
    .bayerStage = {.patterns = &kNerrowEnumTables[enum_table::kBayerPhase],
                   .maxGain = applets::board_rows::kWhiteBalanceMaxGain},
};
using ImageGeometry = applets::FrameGeometryBinding<kShape, kLayout, kImageGeometry>;

// The debug and injection interface: it inserts only at a source whose
// operation mode it can read, and a monitor source whose pixel value the
// library's tree does not show has an output pixel maximum of 0.
constexpr applets::DebugInterfaceConstants kDebug = applets::family_constants::debugInterface(
    applets::DebugChoiceCheck::OperationModeReadable, applets::DebugMissingPixelNode::ZeroesMaximum);

using Families = Recipe::Families<kCameraPort, ImageGeometry, kDebug>;

}  // namespace

}  // namespace velk::nerrow

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::nerrow;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &nerrowTables, Families::kHandlers, kInfo>;
}
