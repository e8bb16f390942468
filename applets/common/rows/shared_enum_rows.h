// The enumeration rows more than one applet offers, written once. An applet
// keeps its own list of enumeration tables (its tree rows and families name
// them by position) and points its entries at these rows; a table that only
// one applet has stays in that applet's enums.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "engine/info_tree.h"

namespace velk::applets::enum_rows {

inline constexpr EnumTableRow kYesNo[] = {
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
};

inline constexpr EnumTableRow kOnOff[] = {
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
};

inline constexpr EnumTableRow kApply[] = {
    {"Apply", 1, "FG_APPLY"},
};

inline constexpr EnumTableRow kBusyFlag[] = {
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
};

inline constexpr EnumTableRow kPoCLState[] = {
    {"Initialize", 0, "FG_INITIALIZE"},
    {"PoCL Connection Sense", 1, "FG_POCL_CONNECTION_SENSE"},
    {"PoCL wait for Connection", 6, "FG_POCL_WAIT_FOR_CONNECTION"},
    {"PoCL Camera and Cable Detected", 2, "FG_POCL_CAMERA_DETECTED"},
    {"PoCL Camera Clock Detected", 3, "FG_POCL_CAMERA_CLOCK_DETECTED"},
    {"CL wait for Connection", 7, "FG_CL_WAIT_FOR_CONNECTION"},
    {"CL Camera Detected", 4, "FG_CL_CAMERA_DETECTED"},
    {"CL Camera Clock Detected", 5, "FG_CL_CAMERA_CLOCK_DETECTED"},
    {"PoCL Disabled", 8, "FG_POCL_DISABLED"},
};

inline constexpr EnumTableRow kCameraLinkCameraType[] = {
    {"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"},
    {"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"},
    {"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"},
    {"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"},
    {"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"},
    {"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"},
    {"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"},
    {"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"},
    {"Triple Tap 8bit", 120, "FG_CL_TRIPLETAP_8_BIT"},
};

inline constexpr EnumTableRow kDebugWriteFlag[] = {
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
};

// An area sensor is read from any corner; a line sensor offers the top two only.
inline constexpr EnumTableRow kVantagePoint[] = {
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
    {"Bottom-Left", 2, "FG_VANTAGEPOINT_BOTTOM_LEFT"},
    {"Bottom-Right", 3, "FG_VANTAGEPOINT_BOTTOM_RIGHT"},
};
inline constexpr EnumTable kTopVantagePoints{kVantagePoint, 2};

inline constexpr EnumTableRow kBitAlignment[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
};

inline constexpr EnumTableRow kImageSource[] = {
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
};

inline constexpr EnumTableRow kSimulatorPattern[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
};

inline constexpr EnumTableRow kSimulatorSpeedMode[] = {
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
};

inline constexpr EnumTableRow kSimulatorTriggerMode[] = {
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
};

inline constexpr EnumTableRow kLUTType[] = {
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
};

inline constexpr EnumTableRow kLUTImplementation[] = {
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
};

// The board's trigger inputs; where the software trigger is a source too it
// follows them.
inline constexpr EnumTableRow kTriggerInputSourceOrSoftware[] = {
    {"GPI Trigger Source 0", 0, "TRGINSRC_GPI_0"},
    {"GPI Trigger Source 1", 1, "TRGINSRC_GPI_1"},
    {"GPI Trigger Source 2", 2, "TRGINSRC_GPI_2"},
    {"GPI Trigger Source 3", 3, "TRGINSRC_GPI_3"},
    {"GPI Trigger Source 4 (not available on Quasimir)", 4, "TRGINSRC_GPI_4"},
    {"GPI Trigger Source 5 (not available on Quasimir)", 5, "TRGINSRC_GPI_5"},
    {"GPI Trigger Source 6 (not available on Quasimir)", 6, "TRGINSRC_GPI_6"},
    {"GPI Trigger Source 7 (not available on Quasimir)", 7, "TRGINSRC_GPI_7"},
    {"Front GPI Trigger Source 0", 16, "TRGINSRC_FRONT_GPI_0"},
    {"Front GPI Trigger Source 1", 17, "TRGINSRC_FRONT_GPI_1"},
    {"Front GPI Trigger Source 2", 18, "TRGINSRC_FRONT_GPI_2"},
    {"Front GPI Trigger Source 3", 19, "TRGINSRC_FRONT_GPI_3"},
    {"Software Trigger", -1, "TRGINSOFTWARE"},
};
inline constexpr EnumTable kTriggerInputSource{kTriggerInputSourceOrSoftware, 12};

// Polarity (2 rows), used by FG_TRIGGERIN_POLARITY, FG_TRIGGERIN_STATS_POLARITY
inline constexpr EnumTableRow kPolarity[] = {
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
};

// Output source (50 rows), used by FG_TRIGGERCC_SELECT0, FG_TRIGGERCC_SELECT1, FG_TRIGGERCC_SELECT2, FG_TRIGGERCC_SELECT3, FG_TRIGGEROUT_SELECT_FRONT_GPO_0, FG_TRIGGEROUT_SELECT_FRONT_GPO_1, FG_TRIGGEROUT_SELECT_GPO_0, FG_TRIGGEROUT_SELECT_GPO_1, FG_TRIGGEROUT_SELECT_GPO_2, FG_TRIGGEROUT_SELECT_GPO_3, FG_TRIGGEROUT_SELECT_GPO_4, FG_TRIGGEROUT_SELECT_GPO_5, FG_TRIGGEROUT_SELECT_GPO_6, FG_TRIGGEROUT_SELECT_GPO_7
inline constexpr EnumTableRow kOutputSource[] = {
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
    {"Cam B Pulse Generator 0", 54, "CAM_B_PULSEGEN0"},
    {"Cam B Pulse Generator 1", 55, "CAM_B_PULSEGEN1"},
    {"Cam B Pulse Generator 2", 56, "CAM_B_PULSEGEN2"},
    {"Cam B Pulse Generator 3", 57, "CAM_B_PULSEGEN3"},
    {"Not Cam B Pulse Generator 0", 64, "CAM_B_NOT_PULSEGEN0"},
    {"Not Cam B Pulse Generator 1", 65, "CAM_B_NOT_PULSEGEN1"},
    {"Not Cam B Pulse Generator 2", 66, "CAM_B_NOT_PULSEGEN2"},
    {"Not Cam B Pulse Generator 3", 67, "CAM_B_NOT_PULSEGEN3"},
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
inline constexpr EnumTableRow kPulseGenerator[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
};

// Area trigger mode (3 rows), used by FG_AREATRIGGERMODE
inline constexpr EnumTableRow kAreaTriggerMode[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
};

// Area trigger mode with synchronization (4 rows), used by FG_AREATRIGGERMODE
inline constexpr EnumTableRow kAreaTriggerModeWithSynchronization[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
    {"Synchronized", 3, "ATM_SYNCHRONIZED"},
};

// Trigger state (3 rows), used by FG_TRIGGERSTATE
inline constexpr EnumTableRow kTriggerState[] = {
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
};

// Tap geometry (20 rows), used by FG_TAPGEOMETRY
inline constexpr EnumTableRow kAreaTapGeometry[] = {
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

// The line-scan applets' line and image trigger and their I/O mapping.

// Line trigger mode (4 rows), of the line-scan applets.
inline constexpr EnumTableRow kLineTriggerMode[] = {
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
};

// Trigger input polarity (2 rows), of the line-scan applets.
inline constexpr EnumTableRow kTriggerInputPolarity[] = {
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
};

// Shaft-encoder filter (3 rows), of the line-scan applets.
inline constexpr EnumTableRow kShaftEncoderFilter[] = {
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
};

// Leading signal (2 rows), of the line-scan applets.
inline constexpr EnumTableRow kLeadingSignal[] = {
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
};

// Output polarity (2 rows), of the line-scan applets.
inline constexpr EnumTableRow kOutputPolarity[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

// Image trigger mode (6 rows), of the line-scan applets.
inline constexpr EnumTableRow kImageTriggerMode[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
    {"Camera FVAL Multiframe", 9, "CAMERA_FVAL_MULTIFRAME"},
};

// Output signal source (24 rows), of the line-scan applets.
inline constexpr EnumTableRow kOutputSignalSource[] = {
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

// Event and analyzer source (32 rows), of the line-scan applets.
inline constexpr EnumTableRow kEventAndAnalyzerSource[] = {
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

// Legacy CC select (33 rows), of the line-scan applets.
inline constexpr EnumTableRow kLegacyCCSelect[] = {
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

// The rows of a list but those whose constant name `dropped` picks, in the
// same order; exactly Kept of them are left.
template <std::size_t Kept, std::size_t N, class Dropped>
constexpr std::array<EnumTableRow, Kept> keptRows(const EnumTableRow (&rows)[N], Dropped dropped) {
    std::array<EnumTableRow, Kept> kept{};
    std::size_t n = 0;
    for (const EnumTableRow& row : rows) {
        if (dropped(std::string_view(row.constantName))) continue;
        if (n == Kept) throw "more rows than Kept";
        kept[n++] = row;
    }
    if (n != Kept) throw "fewer rows than Kept";
    return kept;
}

// The rows of a two-camera list but those of the second camera (whose
// constant names start with `secondCamera`): the list of a design with one
// camera, in the same order.
template <std::size_t Kept, std::size_t N>
constexpr std::array<EnumTableRow, Kept> withoutSecondCamera(const EnumTableRow (&rows)[N],
                                                             std::string_view secondCamera = "FG_SIGNAL_CAM1_") {
    return keptRows<Kept>(rows, [secondCamera](std::string_view name) { return name.starts_with(secondCamera); });
}

// Output signal source of one camera (19 rows), of the line-scan applets.
inline constexpr auto kOneCameraOutputSignalSource = withoutSecondCamera<19>(kOutputSignalSource);

// Event and analyzer source of one camera (23 rows), of the line-scan applets.
inline constexpr auto kOneCameraEventAndAnalyzerSource = withoutSecondCamera<23>(kEventAndAnalyzerSource);

// Output source of one camera (42 rows), without camera B's pulse generators.
inline constexpr auto kOneCameraOutputSource = withoutSecondCamera<42>(kOutputSource, "CAM_B_");

// Line-scan tap geometry of a base camera (12 rows), used by FG_TAPGEOMETRY.
inline constexpr EnumTableRow kLineTapGeometry[] = {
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

// The rows of a list but the one of the constant `left`, in the same order.
template <std::size_t N>
constexpr std::array<EnumTableRow, N - 1> withoutRow(const EnumTableRow (&rows)[N], std::string_view left) {
    return keptRows<N - 1>(rows, [left](std::string_view name) { return name == left; });
}

// Line-scan tap geometry of a four-tap sorter without dummy taps (11 rows):
// those of a base camera but 3X, whose third zone leaves a tap empty.
inline constexpr auto kLineTapGeometryWithout3X = withoutRow(kLineTapGeometry, "FG_GEOMETRY_3X");

// Gray output format of 8 to 16 bits (4 rows, each with its bits), used by
// FG_FORMAT.
inline constexpr EnumTableRow kGrayOutputFormat[] = {
    {"Gray 8bit", 3, "FG_GRAY", 8},
    {"Gray 10bit", 21, "FG_GRAY10", 10},
    {"Gray 12bit", 22, "FG_GRAY12", 12},
    {"Gray 16bit", 1, "FG_GRAY16", 16},
};

// Colour output format of 8 to 16 bits a component (4 rows, each with the
// bits of its component), used by FG_FORMAT.
inline constexpr EnumTableRow kColourOutputFormat[] = {
    {"Color 24bit", 2, "FG_COL24", 8},
    {"Color 30bit", 5, "FG_COL30", 10},
    {"Color 36bit", 7, "FG_COL36", 12},
    {"Color 48bit", 6, "FG_COL48", 16},
};

// Colour output format of 8, 10 and 16 bits a component (3 rows), used by
// FG_FORMAT.
inline constexpr auto kColourOutputFormatWithout36 = withoutRow(kColourOutputFormat, "FG_COL36");

// The colour of the top left pixel of a Bayer sensor and the one after it
// (4 rows), used by FG_BAYERINIT.
inline constexpr EnumTableRow kBayerPhase[] = {
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
};

}  // namespace velk::applets::enum_rows

namespace velk::applets {

// The switches and the apply action every family that has them checks its
// values against (the same rows as the tree's lists), defined once.
inline constexpr EnumTable kOnOffTable{enum_rows::kOnOff};
inline constexpr EnumTable kApplyTable{enum_rows::kApply};

}  // namespace velk::applets
