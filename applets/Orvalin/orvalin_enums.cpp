// Orvalin's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. The
// tables other applets offer too are shared_enum_rows.h's; those here are
// Orvalin's own.
#include <array>
#include <cstddef>

#include "orvalin_info_data.h"
#include "orvalin_tree.h"
#include "applet_info.h"
#include "shared_enum_rows.h"

namespace velk::orvalin {

namespace {

using applets::EnumTableRow;

// Bayer phase (4 rows), used by FG_BAYERINIT
constexpr EnumTableRow kBayerPhaseRows[] = {
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
};

// Output format (4 rows), used by FG_FORMAT
constexpr EnumTableRow kOutputFormatRows[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 36bit", 7, "FG_COL36"},
    {"Color 48bit", 6, "FG_COL48"},
};

}  // namespace

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kOrvalinEnumTables[kEnumTableCount] = {
    rows::kCameraLinkCameraType,
    rows::kYesNo,
    rows::kAreaTapGeometry,
    rows::kVantagePoint,
    rows::kTriggerInputSource,
    rows::kPolarity,
    rows::kBusyFlag,
    rows::kApply,
    rows::kOnOff,
    rows::kOutputSource,
    rows::kPulseGenerator,
    rows::kAreaTriggerMode,
    rows::kAreaTriggerModeWithSynchronization,
    rows::kTriggerState,
    kBayerPhaseRows,
    rows::kLUTImplementation,
    rows::kLUTType,
    kOutputFormatRows,
    rows::kBitAlignment,
    rows::kImageSource,
    rows::kSimulatorPattern,
    rows::kSimulatorSpeedMode,
    rows::kSimulatorTriggerMode,
    rows::kDebugWriteFlag,
    rows::kPoCLState,
};

namespace {

constexpr std::size_t rowTotal() {
    std::size_t total = 0;
    for (const applets::EnumTable& table : kOrvalinEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kOrvalinEnumTables);

}  // namespace velk::orvalin
