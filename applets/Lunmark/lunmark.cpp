// Lunmark: the constants of its handler families, each family of
// applets/common bound to Lunmark's process layout (one camera), and the
// library's entry, whose instances are AppletBase over Lunmark's tables with
// those handlers.
#include "lunmark_tables.h"

#include "image_path/frame_geometry.h"
#include "image_path/line_geometry.h"
#include "image_path/white_balance.h"
#include "recipe/area_applet.h"
#include "rows/board_rows.h"
#include "rows/full_configuration.h"

namespace velk::lunmark {

namespace {

// Lunmark's camera port, output format and camera status: colour formats of
// 8, 10 and 16 bits a component, a pixel clock per cable channel.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kLunmarkEnumTables[enum_table::kYesNo], &kLunmarkEnumTables[enum_table::kOutputFormat]);

// The full RGB camera types, the four-tap sorter with sixteen resort selects
// and no dummy taps, and the region of interest of its shape, its frame
// gathered in the buffer.
constexpr applets::LineGeometryConstants kImageGeometry{
    .cameraTypes = &applets::kCameraLinkFullRgbTypes,
    .sorter = applets::kBaseAndMediumSorter,
    .geometries = applets::kLineTapGeometriesWithout3X,
    .vantagePoints = &kLunmarkEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::lineCameraLimits(kShape),
    .dummyTapCount = false,
};
using ImageGeometry = applets::FrameGeometryBinding<kShape, kLayout, kImageGeometry>;

// The debug and injection interface: it inserts without reading the
// selected source's operation mode first, and a monitor source whose pixel
// value the library's tree does not show has an output pixel maximum of 0.
constexpr applets::DebugInterfaceConstants kDebug = applets::family_constants::debugInterface(
    applets::DebugChoiceCheck::None, applets::DebugMissingPixelNode::ZeroesMaximum);

// The white balance of its own stage: gains up to 4095/1024, passed to the
// design as they are.
constexpr applets::WhiteBalanceConstants kWhiteBalance{.maxGain = applets::board_rows::kWhiteBalanceMaxGain};
using WhiteBalance = applets::WhiteBalanceBinding<kLayout, kWhiteBalance>;

using Families = Recipe::Families<kCameraPort, ImageGeometry, kDebug, WhiteBalance>;

}  // namespace

}  // namespace velk::lunmark

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::lunmark;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &lunmarkTables, Families::kHandlers, kInfo>;
}
