// Castrel's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. The tables other applets
// offer too are shared_enum_rows.h's; those here are Castrel's own.
#include <array>
#include <cstddef>

#include "castrel_info_data.h"
#include "castrel_tree.h"
#include "applet_info.h"
#include "shared_enum_rows.h"

namespace velk::castrel {

namespace {

using applets::EnumTableRow;

// Tap geometry (12 rows), used by FG_TAPGEOMETRY
constexpr EnumTableRow kTapGeometryRows[] = {
    {"1X", 17825792, "FG_GEOMETRY_1X"},
    {"1X2", 18874368, "FG_GEOMETRY_1X2"},
    {"1X3", 19922944, "FG_GEOMETRY_1X3"},
    {"1X4", 20971520, "FG_GEOMETRY_1X4"},
    {"2X", 34603008, "FG_GEOMETRY_2X"},
    {"2XE", 34668544, "FG_GEOMETRY_2XE"},
    {"2XM", 34734080, "FG_GEOMETRY_2XM"},
    {"2X2", 35651584, "FG_GEOMETRY_2X2"},
    {"2X2E", 35717120, "FG_GEOMETRY_2X2E"},
    {"2X2M", 35782656, "FG_GEOMETRY_2X2M"},
    {"3X", 51380224, "FG_GEOMETRY_3X"},
    {"4X", 68157440, "FG_GEOMETRY_4X"},
};

// Output format (4 rows), used by FG_FORMAT
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

}  // namespace

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kCastrelEnumTables[kEnumTableCount] = {
    rows::kYesNo,
    rows::kOnOff,
    rows::kApply,
    rows::kPoCLState,
    rows::kCameraLinkCameraType,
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
    rows::kOutputSignalSource,
    rows::kEventAndAnalyzerSource,
    rows::kLegacyCCSelect,
};

namespace {

constexpr std::size_t rowTotal() {
    std::size_t total = 0;
    for (const applets::EnumTable& table : kCastrelEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kCastrelEnumTables);

}  // namespace velk::castrel
