// The enumeration rows more than one applet offers, written once. An applet
// keeps its own list of enumeration tables (its tree rows and families name
// them by position) and points its entries at these rows; a table that only
// one applet has stays in that applet's enums.
#pragma once

#include "info_tree.h"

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

// The tap geometries of the area-scan sorter.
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

// The active level of a trigger input.
inline constexpr EnumTableRow kActiveLevel[] = {
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
};

// The sources of the area trigger's outputs on a board with two cameras:
// either camera's pulse-form generators, the inputs passed through, and
// the generators of the process that writes the select.
inline constexpr EnumTableRow kAreaOutputSource[] = {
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

// The four pulse-form generators of a trigger half.
inline constexpr EnumTableRow kPulseGenerator[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
};

// The area trigger's modes, and with the second camera following the first.
inline constexpr EnumTableRow kAreaTriggerMode[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
};

inline constexpr EnumTableRow kAreaTriggerModeWithSynchronization[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
    {"Synchronized", 3, "ATM_SYNCHRONIZED"},
};

// The states of the area trigger.
inline constexpr EnumTableRow kTriggerState[] = {
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
};

// The gray output formats.
inline constexpr EnumTableRow kGrayOutputFormat[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

}  // namespace velk::applets::enum_rows
