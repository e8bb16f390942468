// Morvisk's enumeration tables. A parameter uses a whole table, in table
// order, which is the order of its entries in the parameter-info tree and
// the order in which a setter tests its value. The tables other applets
// offer too are shared_enum_rows.h's; those here are Morvisk's own.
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

// The signals one camera and the board drive an output with, used by the CC, GPO and front GPO sources (19 rows)
constexpr EnumTableRow kOutputSignalSourceRows[] = {
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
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

// The signals a custom event or a signal analyzer observes, used by their sources (23 rows)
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
    kOutputSignalSourceRows,
    kEventAndAnalyzerSourceRows,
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
