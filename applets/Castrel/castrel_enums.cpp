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

// Output signal source (24 rows), used by FG_TRIGGEROUT_GPO_0_SOURCE, FG_TRIGGEROUT_GPO_1_SOURCE, FG_TRIGGEROUT_GPO_2_SOURCE, FG_TRIGGEROUT_GPO_3_SOURCE, FG_TRIGGEROUT_GPO_4_SOURCE, FG_TRIGGEROUT_GPO_5_SOURCE, FG_TRIGGEROUT_GPO_6_SOURCE, FG_TRIGGEROUT_GPO_7_SOURCE, FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, FG_CC1_SOURCE, FG_CC2_SOURCE, FG_CC3_SOURCE, FG_CC4_SOURCE
constexpr EnumTableRow kOutputSignalSourceRows[] = {
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
};

// Event and analyzer source (32 rows), used by FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, FG_SIGNAL_ANALYZER_0_SOURCE, FG_SIGNAL_ANALYZER_1_SOURCE
constexpr EnumTableRow kEventAndAnalyzerSourceRows[] = {
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam0 Line Transfer Start", 2100, "FG_SIGNAL_CAM0_LINE_START"},
    {"Cam0 Line Transfer End", 2101, "FG_SIGNAL_CAM0_LINE_END"},
    {"Cam0 Frame Transfer Start", 2102, "FG_SIGNAL_CAM0_FRAME_START"},
    {"Cam0 Frame Transfer End", 2103, "FG_SIGNAL_CAM0_FRAME_END"},
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
    {"Cam1 Line Transfer Start", 2110, "FG_SIGNAL_CAM1_LINE_START"},
    {"Cam1 Line Transfer End", 2111, "FG_SIGNAL_CAM1_LINE_END"},
    {"Cam1 Frame Transfer Start", 2112, "FG_SIGNAL_CAM1_FRAME_START"},
    {"Cam1 Frame Transfer End", 2113, "FG_SIGNAL_CAM1_FRAME_END"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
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
    rows::kLineImageTriggerMode,
    rows::kBusyFlag,
    rows::kTriggerInputSourceOrSoftware,
    kOutputSignalSourceRows,
    kEventAndAnalyzerSourceRows,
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
