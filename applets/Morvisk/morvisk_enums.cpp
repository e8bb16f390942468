// Morvisk's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. The tables other applets
// offer too are shared_enum_rows.h's (the signal lists in their one-camera
// form); those here are Morvisk's own.
#include <array>
#include <cstddef>

#include "applet_info.h"
#include "morvisk_info_data.h"
#include "morvisk_tree.h"
#include "shared_enum_rows.h"

namespace velk::morvisk {

namespace {

using applets::EnumTableRow;

// The full camera types, used by FG_CAMERA_LINK_CAMTYPE (3 rows)
constexpr EnumTableRow kCameraTypeRows[] = {
    {"8 Tap 8bit", 308, "FG_CL_FULL_8_TAP_8_BIT"},
    {"10 Tap 8bit", 310, "FG_CL_FULL_10_TAP_8_BIT"},
    {"8 Tap 10bit", 311, "FG_CL_FULL_8_TAP_10_BIT"},
};

// Tap geometry, used by FG_TAPGEOMETRY (7 rows)
constexpr EnumTableRow kTapGeometryRows[] = {
    {"1X8", 25165824, "FG_GEOMETRY_1X8"},
    {"1X10", 27262976, "FG_GEOMETRY_1X10"},
    {"4X2", 69206016, "FG_GEOMETRY_4X2"},
    {"4X2E", 69271552, "FG_GEOMETRY_4X2E"},
    {"5X2", 85983232, "FG_GEOMETRY_5X2"},
    {"8X", 135266304, "FG_GEOMETRY_8X"},
    {"10X", 168820736, "FG_GEOMETRY_10X"},
};

// Output format, used by FG_FORMAT (3 rows)
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 16bit", 1, "FG_GRAY16"},
    {"Gray 10bit", 21, "FG_GRAY10"},
};

}  // namespace

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kMorviskEnumTables[kEnumTableCount] = {
    rows::kYesNo,
    rows::kOnOff,
    rows::kApply,
    rows::kPoCLState,
    kCameraTypeRows,
    rows::kDebugWriteFlag,
    kTapGeometryRows,
    rows::kTopVantagePoints,
    kOutputFormatRows,
    rows::kBitAlignment,
    rows::kImageSource,
    rows::kSimulatorPattern,
    rows::kSimulatorSpeedMode,
    rows::kSimulatorTriggerMode,
    rows::kLUTType,
    rows::kLUTImplementation,
    rows::kLineTriggerMode,
    rows::kTriggerInputSource,
    rows::kTriggerInputPolarity,
    rows::kShaftEncoderFilter,
    rows::kLeadingSignal,
    rows::kOutputPolarity,
    rows::kImageTriggerMode,
    rows::kBusyFlag,
    rows::kTriggerInputSourceOrSoftware,
    rows::kOneCameraSignals<rows::kOutputSignalSource>,
    rows::kOneCameraSignals<rows::kEventAndAnalyzerSource>,
    rows::kLegacyCCSelect,
};

namespace {

constexpr std::size_t rowTotal() {
    std::size_t total = 0;
    for (const applets::EnumTable& table : kMorviskEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kMorviskEnumTables);

}  // namespace velk::morvisk
