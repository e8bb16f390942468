// Elsquin: the constants of its handler families, each family of
// applets/common bound to Elsquin's process layout, and the library's entry,
// whose instances are AppletBase over Elsquin's tables with those handlers.
#include "elsquin_tables.h"

#include "recipe/line_scan_applet.h"

namespace velk::elsquin {

namespace {

// Elsquin's camera port, image selector and camera status. The design
// delivers RGB of three 8-bit components and has no output stage: the one
// format is kept, not switched.
constexpr applets::CameraPortConstants kCameraPort = applets::family_constants::cameraPort(
    kShape, &kElsquinEnumTables[enum_table::kYesNo], &kElsquinEnumTables[enum_table::kOutputFormat]);

// Elsquin's debug and inject interface: it inserts only at a source whose
// operation mode it can read.
constexpr applets::DebugInterfaceConstants kDebug =
    applets::family_constants::debugInterface(applets::DebugChoiceCheck::OperationModeReadable);

// Elsquin's one camera type: RGB of three 8-bit components, 24 bits a
// pixel; the camera input has no mode to choose.
constexpr applets::CameraTypeRow kCameraTypeRows[] = {{500, 0, 24}};  // FG_CL_RGB
constexpr applets::CameraLinkTypes kCameraTypes{kCameraTypeRows, ""};

// Elsquin's tap geometries: its sorter has four taps and four resort
// selects, the first four nibbles of each row's word, whatever the vantage
// point; there is no dummy tap.
constexpr applets::LineTapGeometry kTapGeometries[] = {
    {0x1100000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123000000000000},   // 1X
    {0x1200000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123000000000000},   // 1X2
    {0x1300000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123000000000000},   // 1X3
    {0x1400000, 1, 1, 0, true, {0, 0, 0, 0}, 0x0123000000000000},   // 1X4
    {0x2100000, 2, 2, 0, false, {0, 0, 0, 0}, 0x0123000000000000},  // 2X
    {0x2110000, 2, 2, 0, false, {0, 1, 0, 0}, 0x0123000000000000},  // 2XE
    {0x2120000, 2, 2, 0, false, {1, 0, 0, 0}, 0x0123000000000000},  // 2XM
    {0x2200000, 2, 2, 0, false, {0, 0, 0, 0}, 0x0213000000000000},  // 2X2
    {0x2210000, 2, 2, 0, false, {0, 1, 0, 0}, 0x0213000000000000},  // 2X2E
    {0x2220000, 2, 2, 0, false, {1, 0, 0, 0}, 0x0213000000000000},  // 2X2M
    {0x4100000, 4, 4, 0, false, {0, 0, 0, 0}, 0x0123000000000000},  // 4X
};

// Elsquin's camera type, tap geometry and the lines of its shape.
constexpr applets::LineGeometryConstants kGeometry{
    .cameraTypes = &kCameraTypes,
    .sorter = {.tapSlots = 4, .resortSelects = 4, .granularity = 1},
    .geometries = kTapGeometries,
    .vantagePoints = &kElsquinEnumTables[enum_table::kVantagePoint],
    .limits = applets::family_constants::lineCameraLimits(kShape),
    .dummyTapCount = false,
    .resortFollowsVantage = false,
};
using Geometry = applets::LineGeometryBinding<kShape, kLayout, kGeometry>;

using Families = Recipe::Families<kCameraPort, kDebug, kGeometry, Recipe::WhiteBalance>;

}  // namespace

}  // namespace velk::elsquin

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    using namespace velk::elsquin;
    return velk::applets::kAppletDefinition<kShape, Parameters, kLayout, &elsquinTables, Families::kHandlers, kInfo>;
}
