// Oppalind's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. The
// tables other applets offer too are shared_enum_rows.h's (and the full
// configuration's, full_configuration.h's); those here are Oppalind's own.
#include <array>
#include <cstddef>

#include "applet_info.h"
#include "full_configuration.h"
#include "oppalind_info_data.h"
#include "oppalind_tree.h"
#include "shared_enum_rows.h"

namespace velk::oppalind {

namespace {

using applets::EnumTableRow;

// Output format (3 rows), used by FG_FORMAT
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

}  // namespace

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kOppalindEnumTables[kEnumTableCount] = {
    rows::kYesNo,
    rows::kOnOff,
    rows::kApply,
    rows::kPoCLState,
    rows::kCameraLinkFullCameraType,
    rows::kDebugWriteFlag,
    rows::kFullTapGeometry,
    rows::kTopVantagePoints,
    kOutputFormatRows,
    rows::kBitAlignment,
    rows::kImageSource,
    rows::kSimulatorPattern,
    rows::kSimulatorSpeedMode,
    rows::kSimulatorTriggerMode,
    rows::kLUTType,
    rows::kLUTImplementation,
    rows::kAreaTriggerMode,
    rows::kTriggerState,
    rows::kTriggerInputSource,
    rows::kPolarity,
    rows::kBusyFlag,
    rows::kOneCameraOutputSource,
    rows::kPulseGenerator,
};

namespace {

constexpr std::size_t rowTotal() {
    std::size_t total = 0;
    for (const applets::EnumTable& table : kOppalindEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kOppalindEnumTables);

}  // namespace velk::oppalind
