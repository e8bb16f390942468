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

// Area trigger mode (3 rows), used by FG_AREATRIGGERMODE
constexpr EnumTableRow kAreaTriggerModeRows[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
};

// Trigger state (3 rows), used by FG_TRIGGERSTATE
constexpr EnumTableRow kTriggerStateRows[] = {
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
};

// Polarity (2 rows), used by FG_TRIGGERIN_POLARITY, FG_TRIGGERIN_STATS_POLARITY
constexpr EnumTableRow kPolarityRows[] = {
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
};

// Output source (42 rows), used by FG_TRIGGERCC_SELECT0 to FG_TRIGGERCC_SELECT3, FG_TRIGGEROUT_SELECT_GPO_0 to FG_TRIGGEROUT_SELECT_GPO_7, FG_TRIGGEROUT_SELECT_FRONT_GPO_0, FG_TRIGGEROUT_SELECT_FRONT_GPO_1
constexpr EnumTableRow kOutputSourceRows[] = {
    {"Vcc", 5, "VCC"},
    {"Gnd", 4, "GND"},
    {"Cam A Pulse Generator 0", 50, "CAM_A_PULSEGEN0"},
    {"Cam A Pulse Generator 1", 51, "CAM_A_PULSEGEN1"},
    {"Cam A Pulse Generator 2", 52, "CAM_A_PULSEGEN2"},
    {"Cam A Pulse Generator 3", 53, "CAM_A_PULSEGEN3"},
    {"Not Cam A Pulse Generator 0", 60, "CAM_A_NOT_PULSEGEN0"},
    {"Not Cam A Pulse Generator 1", 61, "CAM_A_NOT_PULSEGEN1"},
    {"Not Cam A Pulse Generator 2", 62, "CAM_A_NOT_PULSEGEN2"},
    {"Not Cam A Pulse Generator 3", 63, "CAM_A_NOT_PULSEGEN3"},
    {"Bypass GPI 0", 10, "BYPASS_GPI_0"},
    {"Not Bypass GPI 0", 20, "NOT_BYPASS_GPI_0"},
    {"Bypass GPI 1", 11, "BYPASS_GPI_1"},
    {"Not Bypass GPI 1", 21, "NOT_BYPASS_GPI_1"},
    {"Bypass GPI 2", 12, "BYPASS_GPI_2"},
    {"Not Bypass GPI 2", 22, "NOT_BYPASS_GPI_2"},
    {"Bypass GPI 3", 13, "BYPASS_GPI_3"},
    {"Not Bypass GPI 3", 23, "NOT_BYPASS_GPI_3"},
    {"Bypass GPI 4 (not available on Quasimir)", 14, "BYPASS_GPI_4"},
    {"Not Bypass GPI 4 (not available on Quasimir)", 24, "NOT_BYPASS_GPI_4"},
    {"Bypass GPI 5 (not available on Quasimir)", 15, "BYPASS_GPI_5"},
    {"Not Bypass GPI 5 (not available on Quasimir)", 25, "NOT_BYPASS_GPI_5"},
    {"Bypass GPI 6 (not available on Quasimir)", 16, "BYPASS_GPI_6"},
    {"Not Bypass GPI 6 (not available on Quasimir)", 26, "NOT_BYPASS_GPI_6"},
    {"Bypass GPI 7 (not available on Quasimir)", 17, "BYPASS_GPI_7"},
    {"Not Bypass GPI 7 (not available on Quasimir)", 27, "NOT_BYPASS_GPI_7"},
    {"Bypass Front-GPI 0", 30, "BYPASS_FRONT_GPI_0"},
    {"Not Bypass Front-GPI 0", 40, "NOT_BYPASS_FRONT_GPI_0"},
    {"Bypass Front-GPI 1", 31, "BYPASS_FRONT_GPI_1"},
    {"Not Bypass Front-GPI 1", 41, "NOT_BYPASS_FRONT_GPI_1"},
    {"Bypass Front-GPI 2", 32, "BYPASS_FRONT_GPI_2"},
    {"Not Bypass Front-GPI 2", 42, "NOT_BYPASS_FRONT_GPI_2"},
    {"Bypass Front-GPI 3", 33, "BYPASS_FRONT_GPI_3"},
    {"Not Bypass Front-GPI 3", 43, "NOT_BYPASS_FRONT_GPI_3"},
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
};

// Pulse generator (4 rows), used by FG_TRIGGEROUT_STATS_SOURCE, FG_TRIGGER_OUTPUT_EVENT_SELECT
constexpr EnumTableRow kPulseGeneratorRows[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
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
    kAreaTriggerModeRows,
    kTriggerStateRows,
    rows::kTriggerInputSource,
    kPolarityRows,
    rows::kBusyFlag,
    kOutputSourceRows,
    kPulseGeneratorRows,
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
