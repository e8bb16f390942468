// Kestravel's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree. The
// tables other applets offer too are shared_enum_rows.h's; those here are
// Kestravel's own.
#include <array>
#include <cstddef>

#include "applet_info.h"
#include "kestravel_info_data.h"
#include "kestravel_tree.h"
#include "medium_configuration.h"
#include "shared_enum_rows.h"

namespace velk::kestravel {

namespace {

using applets::EnumTableRow;

// Tap geometry (20 rows), used by FG_TAPGEOMETRY
constexpr EnumTableRow kTapGeometryRows[] = {
    {"1X-1Y", 17826064, "FG_GEOMETRY_1X_1Y"},
    {"1X-2Y", 17826320, "FG_GEOMETRY_1X_2Y"},
    {"1X-2YE", 17826321, "FG_GEOMETRY_1X_2YE"},
    {"1X2-1Y", 18874640, "FG_GEOMETRY_1X2_1Y"},
    {"1X2-2YE", 18874897, "FG_GEOMETRY_1X2_2YE"},
    {"1X3-1Y", 19923216, "FG_GEOMETRY_1X3_1Y"},
    {"1X4-1Y", 20971792, "FG_GEOMETRY_1X4_1Y"},
    {"2X-1Y", 34603280, "FG_GEOMETRY_2X_1Y"},
    {"2XE-1Y", 34668816, "FG_GEOMETRY_2XE_1Y"},
    {"2XM-1Y", 34734352, "FG_GEOMETRY_2XM_1Y"},
    {"2X-2Y", 34603536, "FG_GEOMETRY_2X_2Y"},
    {"2X-2YE", 34603537, "FG_GEOMETRY_2X_2YE"},
    {"2XE-2Y", 34669072, "FG_GEOMETRY_2XE_2Y"},
    {"2XE-2YE", 34669073, "FG_GEOMETRY_2XE_2YE"},
    {"2XM-2Y", 34734608, "FG_GEOMETRY_2XM_2Y"},
    {"2XM-2YE", 34734609, "FG_GEOMETRY_2XM_2YE"},
    {"2X2-1Y", 35651856, "FG_GEOMETRY_2X2_1Y"},
    {"2X2E-1Y", 35717392, "FG_GEOMETRY_2X2E_1Y"},
    {"2X2M-1Y", 35782928, "FG_GEOMETRY_2X2M_1Y"},
    {"4X-1Y", 68157712, "FG_GEOMETRY_4X_1Y"},
};

// Polarity (2 rows), used by FG_TRIGGERIN_POLARITY, FG_TRIGGERIN_STATS_POLARITY
constexpr EnumTableRow kPolarityRows[] = {
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
};

// Output source (42 rows), used by FG_TRIGGERCC_SELECT0, FG_TRIGGERCC_SELECT1, FG_TRIGGERCC_SELECT2, FG_TRIGGERCC_SELECT3, FG_TRIGGEROUT_SELECT_FRONT_GPO_0, FG_TRIGGEROUT_SELECT_FRONT_GPO_1, FG_TRIGGEROUT_SELECT_GPO_0, FG_TRIGGEROUT_SELECT_GPO_1, FG_TRIGGEROUT_SELECT_GPO_2, FG_TRIGGEROUT_SELECT_GPO_3, FG_TRIGGEROUT_SELECT_GPO_4, FG_TRIGGEROUT_SELECT_GPO_5, FG_TRIGGEROUT_SELECT_GPO_6, FG_TRIGGEROUT_SELECT_GPO_7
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

}  // namespace

namespace rows = applets::enum_rows;

constexpr applets::EnumTable kKestravelEnumTables[kEnumTableCount] = {
    rows::kCameraLinkMediumCameraType,
    rows::kYesNo,
    kTapGeometryRows,
    rows::kVantagePoint,
    rows::kTriggerInputSource,
    kPolarityRows,
    rows::kBusyFlag,
    rows::kApply,
    rows::kOnOff,
    kOutputSourceRows,
    kPulseGeneratorRows,
    kAreaTriggerModeRows,
    kTriggerStateRows,
    rows::kLUTImplementation,
    rows::kLUTType,
    rows::kGrayOutputFormat,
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
    for (const applets::EnumTable& table : kKestravelEnumTables) total += table.size();
    return total;
}
static_assert(rowTotal() == kEnumRowCount);

}  // namespace

// The constants Info answers by name are the enumeration rows' own.
constexpr std::array<applets::InfoConstant, kInfoConstantCount> kInfoConstants =
    applets::constantsOfEnumTables<kInfoConstantCount>(kKestravelEnumTables);

}  // namespace velk::kestravel
