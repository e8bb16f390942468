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

// Line trigger mode (4 rows), used by FG_LINETRIGGERMODE
constexpr EnumTableRow kLineTriggerModeRows[] = {
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
};

// Trigger input polarity (2 rows), used by FG_LINETRIGGERINPOLARITY, FG_IMGTRIGGERINPOLARITY
constexpr EnumTableRow kTriggerInputPolarityRows[] = {
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
};

// Shaft-encoder filter (3 rows), used by FG_SHAFTENCODERMODE
constexpr EnumTableRow kShaftEncoderFilterRows[] = {
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
};

// Leading signal (2 rows), used by FG_SHAFTENCODERLEADING
constexpr EnumTableRow kLeadingSignalRows[] = {
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
};

// Output polarity (2 rows), used by FG_TRIGGEROUT_GPO_0_POLARITY, FG_TRIGGEROUT_GPO_1_POLARITY, FG_TRIGGEROUT_GPO_2_POLARITY, FG_TRIGGEROUT_GPO_3_POLARITY, FG_TRIGGEROUT_GPO_4_POLARITY, FG_TRIGGEROUT_GPO_5_POLARITY, FG_TRIGGEROUT_GPO_6_POLARITY, FG_TRIGGEROUT_GPO_7_POLARITY, FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, FG_CC1_POLARITY, FG_CC2_POLARITY, FG_CC3_POLARITY, FG_CC4_POLARITY, FG_EXSYNCPOLARITY, FG_FLASH_POLARITY, FG_SETSOFTWARETRIGGER, FG_SIGNAL_ANALYZER_0_POLARITY, FG_SIGNAL_ANALYZER_1_POLARITY
constexpr EnumTableRow kOutputPolarityRows[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

// Image trigger mode (6 rows), used by FG_IMGTRIGGERMODE
constexpr EnumTableRow kImageTriggerModeRows[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
    {"Camera FVAL Multiframe", 9, "CAMERA_FVAL_MULTIFRAME"},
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

// Legacy CC select (33 rows), used by FG_CCSEL0, FG_CCSEL1, FG_CCSEL2, FG_CCSEL3
constexpr EnumTableRow kLegacyCCSelectRows[] = {
    {"Exsync", 0, "CC_EXSYNC"},
    {"!Exsync", 6, "CC_NOT_EXSYNC"},
    {"Prescaler", 1, "CC_PRESCALER"},
    {"!Prescaler", 7, "CC_NOT_PRESCALER"},
    {"Flash", 2, "CC_STROBEPULSE"},
    {"!Flash", 8, "CC_NOT_STROBEPULSE"},
    {"Gnd", 4, "CC_GND"},
    {"Vcc", 5, "CC_VCC"},
    {"Input 0", 1001, "CC_GPI_0"},
    {"Not Input 0", 1000, "CC_NOT_GPI_0"},
    {"Input 1", 1011, "CC_GPI_1"},
    {"Not Input 1", 1010, "CC_NOT_GPI_1"},
    {"Input 2", 1021, "CC_GPI_2"},
    {"Not Input 2", 1020, "CC_NOT_GPI_2"},
    {"Input 3", 1031, "CC_GPI_3"},
    {"Not Input 3", 1030, "CC_NOT_GPI_3"},
    {"Input 4", 1041, "CC_GPI_4"},
    {"Not Input 4", 1040, "CC_NOT_GPI_4"},
    {"Input 5", 1051, "CC_GPI_5"},
    {"Not Input 5", 1050, "CC_NOT_GPI_5"},
    {"Input 6", 1061, "CC_GPI_6"},
    {"Not Input 6", 1060, "CC_NOT_GPI_6"},
    {"Input 7", 1071, "CC_GPI_7"},
    {"Not Input 7", 1070, "CC_NOT_GPI_7"},
    {"Front Input 0", 1081, "CC_FRONT_GPI_0"},
    {"Not Front Input 0", 1080, "CC_NOT_FRONT_GPI_0"},
    {"Front Input 1", 1091, "CC_FRONT_GPI_1"},
    {"Not Front Input 1", 1090, "CC_NOT_FRONT_GPI_1"},
    {"Front Input 2", 1101, "CC_FRONT_GPI_2"},
    {"Not Front Input 2", 1100, "CC_NOT_FRONT_GPI_2"},
    {"Front Input 3", 1111, "CC_FRONT_GPI_3"},
    {"Not Front Input 3", 1110, "CC_NOT_FRONT_GPI_3"},
    {"Other", -1, "FG_OTHER"},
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
    rows::kGrayOutputFormat,
    rows::kBitAlignment,
    rows::kImageSource,
    rows::kSimulatorPattern,
    rows::kSimulatorSpeedMode,
    rows::kSimulatorTriggerMode,
    rows::kLUTType,
    rows::kLUTImplementation,
    kLineTriggerModeRows,
    rows::kTriggerInputSource,
    kTriggerInputPolarityRows,
    kShaftEncoderFilterRows,
    kLeadingSignalRows,
    kOutputPolarityRows,
    kImageTriggerModeRows,
    rows::kBusyFlag,
    rows::kTriggerInputSourceOrSoftware,
    kOutputSignalSourceRows,
    kEventAndAnalyzerSourceRows,
    kLegacyCCSelectRows,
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
