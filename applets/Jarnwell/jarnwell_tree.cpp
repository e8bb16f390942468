// Jarnwell's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "jarnwell_tree.h"

#include <array>

#include "sdk_ids.h"
#include "shared_tree_rows.h"

namespace velk::jarnwell {

using namespace applets;
using namespace enum_table;

namespace {

constexpr InfoTreeRow kRowsBeforeMiscellaneous[] = {
    categoryRow(-1, "Camera Link"),  // 0: Camera Link
    enumRow(0, "Input Format", "FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, kCameraLinkCameraType, 7, 1, ""),
    enumRow(0, "Use DVAL", "FG_USEDVAL", sdk::FG_USEDVAL, kYesNo, 7, 1, ""),
    uint32Row(0, "Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", sdk::FG_CAMERA_LINK_CORE_RESET, 0, 1, 1, 7, 1, ""),
    uint32Row(0, "Pixel Clock X", "FG_CAMERA_LINK_PIXEL_CLOCK_X", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X, 0, 85, 1, 1, 1, "MHz"),
    uint32Row(0, "Pixel Clock Y", "FG_CAMERA_LINK_PIXEL_CLOCK_Y", sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y, 0, 85, 1, 1, 1, "MHz"),
    categoryRow(-1, "Tap Geometry"),  // 6: Tap Geometry
    enumRow(6, "Tap Geometry", "FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, kTapGeometry, 3, 1, ""),
    uint32Row(6, "Sensor Width", "FG_SENSORWIDTH", sdk::FG_SENSORWIDTH, 8, 49136, 1, 3, 2, "pixel"),
    enumRow(6, "Vantage Point", "FG_VANTAGEPOINT", sdk::FG_VANTAGEPOINT, kVantagePoint, 3, 1, ""),
    categoryRow(-1, "ROI"),  // 10: ROI
    uint32Row(10, "Width", "FG_WIDTH", sdk::FG_WIDTH, 8, 49136, 8, 3, 2, "pixel"),
    uint32Row(10, "Height", "FG_HEIGHT", sdk::FG_HEIGHT, 1, 16777216, 1, 3, 2, "pixel"),
    uint32Row(10, "XOffset", "FG_XOFFSET", sdk::FG_XOFFSET, 0, 49128, 8, 3, 2, "pixel"),
    uint32Row(10, "YOffset", "FG_YOFFSET", sdk::FG_YOFFSET, 0, 16777215, 1, 3, 2, "pixel"),
    categoryRow(-1, "Digital I/O"),  // 15: Digital I/O
    categoryRow(15, "GPO"),  // 16: Digital I/O / GPO
    enumRow(16, "GPO 0 Source", "FG_TRIGGEROUT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_GPO_0_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "GPO 0 Polarity", "FG_TRIGGEROUT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_GPO_0_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(16, "GPO 1 Source", "FG_TRIGGEROUT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_GPO_1_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "GPO 1 Polarity", "FG_TRIGGEROUT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_GPO_1_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(16, "GPO 2 Source", "FG_TRIGGEROUT_GPO_2_SOURCE", sdk::FG_TRIGGEROUT_GPO_2_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "GPO 2 Polarity", "FG_TRIGGEROUT_GPO_2_POLARITY", sdk::FG_TRIGGEROUT_GPO_2_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(16, "GPO 3 Source", "FG_TRIGGEROUT_GPO_3_SOURCE", sdk::FG_TRIGGEROUT_GPO_3_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "GPO 3 Polarity", "FG_TRIGGEROUT_GPO_3_POLARITY", sdk::FG_TRIGGEROUT_GPO_3_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(16, "GPO 4 Source", "FG_TRIGGEROUT_GPO_4_SOURCE", sdk::FG_TRIGGEROUT_GPO_4_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "GPO 4 Polarity", "FG_TRIGGEROUT_GPO_4_POLARITY", sdk::FG_TRIGGEROUT_GPO_4_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(16, "GPO 5 Source", "FG_TRIGGEROUT_GPO_5_SOURCE", sdk::FG_TRIGGEROUT_GPO_5_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "GPO 5 Polarity", "FG_TRIGGEROUT_GPO_5_POLARITY", sdk::FG_TRIGGEROUT_GPO_5_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(16, "GPO 6 Source", "FG_TRIGGEROUT_GPO_6_SOURCE", sdk::FG_TRIGGEROUT_GPO_6_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "GPO 6 Polarity", "FG_TRIGGEROUT_GPO_6_POLARITY", sdk::FG_TRIGGEROUT_GPO_6_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(16, "GPO 7 Source", "FG_TRIGGEROUT_GPO_7_SOURCE", sdk::FG_TRIGGEROUT_GPO_7_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "GPO 7 Polarity", "FG_TRIGGEROUT_GPO_7_POLARITY", sdk::FG_TRIGGEROUT_GPO_7_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(16, "Front GPO 0 Source", "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "Front GPO 0 Polarity", "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(16, "Front GPO 1 Source", "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(16, "Front GPO 1 Polarity", "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, kOutputPolarity, 7, 1, ""),
    int32Row(16, "Legacy Digital Output", "FG_DIGIO_OUTPUT", sdk::FG_DIGIO_OUTPUT, -1, 3, 1, 7, 1, ""),
    categoryRow(15, "GPI"),  // 38: Digital I/O / GPI
    uint32Row(38, "Digital Input", "FG_DIGIO_INPUT", sdk::FG_DIGIO_INPUT, 0, 4095, 1, 1, 1, ""),
    categoryRow(15, "Event Source"),  // 40: Digital I/O / Event Source
    enumRow(40, "Custom Signal Event 0 Source", "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, kEventAndAnalyzerSource, 7, 1, ""),
    enumRow(40, "Custom Signal Event 0 Polarity", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(40, "Custom Signal Event 1 Source", "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, kEventAndAnalyzerSource, 7, 1, ""),
    enumRow(40, "Custom Signal Event 1 Polarity", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, kOutputPolarity, 7, 1, ""),
    categoryRow(-1, "CC Signal Mapping"),  // 45: CC Signal Mapping
    enumRow(45, "CC 1", "FG_CC1_SOURCE", sdk::FG_CC1_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(45, "CC 1 Polarity", "FG_CC1_POLARITY", sdk::FG_CC1_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(45, "CC 2", "FG_CC2_SOURCE", sdk::FG_CC2_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(45, "CC 2 Polarity", "FG_CC2_POLARITY", sdk::FG_CC2_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(45, "CC 3", "FG_CC3_SOURCE", sdk::FG_CC3_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(45, "CC 3 Polarity", "FG_CC3_POLARITY", sdk::FG_CC3_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(45, "CC 4", "FG_CC4_SOURCE", sdk::FG_CC4_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(45, "CC 4 Polarity", "FG_CC4_POLARITY", sdk::FG_CC4_POLARITY, kOutputPolarity, 7, 1, ""),
    categoryRow(-1, "Line Trigger / ExSync"),  // 54: Line Trigger / ExSync
    categoryRow(54, "Line Trigger Input"),  // 55: Line Trigger / ExSync / Line Trigger Input
    categoryRow(55, "Downscale"),  // 56: Line Trigger / ExSync / Line Trigger Input / Downscale
    uint32Row(56, "Downscale", "FG_LINE_DOWNSCALE", sdk::FG_LINE_DOWNSCALE, 1, 255, 1, 3, 1, "pulses"),
    uint32Row(56, "Phase", "FG_LINE_DOWNSCALEINIT", sdk::FG_LINE_DOWNSCALEINIT, 1, 255, 1, 3, 1, "pulses"),
    enumRow(55, "Source A", "FG_LINETRIGGERINSRC", sdk::FG_LINETRIGGERINSRC, kTriggerInputSource, 7, 1, ""),
    enumRow(55, "Input Polarity", "FG_LINETRIGGERINPOLARITY", sdk::FG_LINETRIGGERINPOLARITY, kTriggerInputPolarity, 7, 1, ""),
    doubleRow(55, "Debouncing Time", "FG_LINETRIGGERDEBOUNCING", sdk::FG_LINETRIGGERDEBOUNCING, 0.008, 30.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(54, "Shaft Encoder A/B Filter"),  // 62: Line Trigger / ExSync / Shaft Encoder A/B Filter
    enumRow(62, "Enable", "FG_SHAFTENCODERON", sdk::FG_SHAFTENCODERON, kOnOff, 7, 1, ""),
    enumRow(62, "Shaft Encoder Mode", "FG_SHAFTENCODERMODE", sdk::FG_SHAFTENCODERMODE, kShaftEncoderFilter, 7, 1, ""),
    enumRow(62, "Source B", "FG_SHAFTENCODERINSRC", sdk::FG_SHAFTENCODERINSRC, kTriggerInputSource, 7, 1, ""),
    enumRow(62, "Leading Signal", "FG_SHAFTENCODERLEADING", sdk::FG_SHAFTENCODERLEADING, kLeadingSignal, 7, 1, ""),
    enumRow(62, "Compensation Enable", "FG_SHAFTENCODER_COMPENSATION_ENABLE", sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, kOnOff, 7, 1, ""),
    uint32Row(62, "Compensation Count", "FG_SHAFTENCODER_COMPENSATION_COUNT", sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 0, 1048575, 1, 7, 1, "pulses"),
    categoryRow(54, "ExSync Output"),  // 69: Line Trigger / ExSync / ExSync Output
    doubleRow(69, "Period", "FG_LINEPERIODE", sdk::FG_LINEPERIODE, 0.512, 2097.144, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(69, "Exposure Time", "FG_LINEEXPOSURE", sdk::FG_LINEEXPOSURE, 0.512, 1048.0, 0.008, 7, 2, "\xB5" "s"),
    enumRow(69, "Polarity", "FG_EXSYNCPOLARITY", sdk::FG_EXSYNCPOLARITY, kOutputPolarity, 7, 1, ""),
    doubleRow(69, "Delay->Exsync", "FG_LINETRIGGERDELAY", sdk::FG_LINETRIGGERDELAY, 0.0, 1048.568, 0.008, 7, 2, "\xB5" "s"),
    enumRow(54, "Line Trigger Mode", "FG_LINETRIGGERMODE", sdk::FG_LINETRIGGERMODE, kLineTriggerMode, 3, 1, ""),
    enumRow(54, "Exsync Enable", "FG_EXSYNCON", sdk::FG_EXSYNCON, kOnOff, 7, 1, ""),
    categoryRow(-1, "Image Trigger / Flash"),  // 76: Image Trigger / Flash
    categoryRow(76, "Image Trigger Input"),  // 77: Image Trigger / Flash / Image Trigger Input
    categoryRow(77, "Flash"),  // 78: Image Trigger / Flash / Image Trigger Input / Flash
    enumRow(78, "Flash Polarity", "FG_FLASH_POLARITY", sdk::FG_FLASH_POLARITY, kOutputPolarity, 7, 1, ""),
    categoryRow(77, "Software Trigger"),  // 80: Image Trigger / Flash / Image Trigger Input / Software Trigger
    enumRow(80, "Software Trigger Pulse", "FG_SENDSOFTWARETRIGGER", sdk::FG_SENDSOFTWARETRIGGER, kApply, 7, 1, ""),
    enumRow(80, "Software Trigger State", "FG_SETSOFTWARETRIGGER", sdk::FG_SETSOFTWARETRIGGER, kOutputPolarity, 7, 1, ""),
    enumRow(77, "Source", "FG_IMGTRIGGERINSRC", sdk::FG_IMGTRIGGERINSRC, kImageTriggerSource, 7, 1, ""),
    enumRow(77, "Polarity", "FG_IMGTRIGGERINPOLARITY", sdk::FG_IMGTRIGGERINPOLARITY, kTriggerInputPolarity, 7, 1, ""),
    uint32Row(77, "Gate Delay", "FG_IMGTRIGGERGATEDELAY", sdk::FG_IMGTRIGGERGATEDELAY, 0, 65535, 1, 3, 1, "lines"),
    doubleRow(77, "Debouncing Time", "FG_IMGTRIGGERDEBOUNCING", sdk::FG_IMGTRIGGERDEBOUNCING, 0.008, 30.0, 0.008, 7, 1, "\xB5" "s"),
    uint32Row(77, "Flash Delay->Image Trigger", "FG_STROBEPULSEDELAY", sdk::FG_STROBEPULSEDELAY, 0, 65535, 1, 3, 1, "lines"),
    enumRow(76, "Mode", "FG_IMGTRIGGERMODE", sdk::FG_IMGTRIGGERMODE, kImageTriggerMode, 3, 1, ""),
    enumRow(76, "Image Trigger Enable", "FG_IMGTRIGGERON", sdk::FG_IMGTRIGGERON, kOnOff, 7, 1, ""),
    enumRow(76, "Flash Enable", "FG_FLASHON", sdk::FG_FLASHON, kOnOff, 7, 1, ""),
    uint32Row(76, "Async Image Trigger Height", "FG_IMGTRIGGER_ASYNC_HEIGHT", sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1, 16777216, 1, 3, 1, "lines"),
    enumRow(76, "Image Trigger is Busy", "FG_IMGTRIGGER_IS_BUSY", sdk::FG_IMGTRIGGER_IS_BUSY, kBusyFlag, 1, 1, ""),
    categoryRow(-1, "Signal Analyzer"),  // 93: Signal Analyzer
    enumRow(93, "Signal Analyzer 0 Source", "FG_SIGNAL_ANALYZER_0_SOURCE", sdk::FG_SIGNAL_ANALYZER_0_SOURCE, kEventAndAnalyzerSource, 7, 1, ""),
    enumRow(93, "Signal Analyzer 0 Polarity", "FG_SIGNAL_ANALYZER_0_POLARITY", sdk::FG_SIGNAL_ANALYZER_0_POLARITY, kOutputPolarity, 7, 1, ""),
    doubleRow(93, "Signal Analyzer 0 Current Period", "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    doubleRow(93, "Signal Analyzer 0 Max Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    doubleRow(93, "Signal Analyzer 0 Min Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    uint32Row(93, "Signal Analyzer 0 Pulse Count", "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, 0, 4294967295, 1, 1, 1, "\xB5" "s"),
    enumRow(93, "Signal Analyzer 1 Source", "FG_SIGNAL_ANALYZER_1_SOURCE", sdk::FG_SIGNAL_ANALYZER_1_SOURCE, kEventAndAnalyzerSource, 7, 1, ""),
    enumRow(93, "Signal Analyzer 1 Polarity", "FG_SIGNAL_ANALYZER_1_POLARITY", sdk::FG_SIGNAL_ANALYZER_1_POLARITY, kOutputPolarity, 7, 1, ""),
    doubleRow(93, "Signal Analyzer 1 Current Period", "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    doubleRow(93, "Signal Analyzer 1 Max Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    doubleRow(93, "Signal Analyzer 1 Min Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    uint32Row(93, "Signal Analyzer 1 Pulse Count", "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, 0, 4294967295, 1, 1, 1, "\xB5" "s"),
    int64Row(93, "Signal Analyzer Pulse Count Difference", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, -4294967296LL, 4294967295, 1, 1, 1, "\xB5" "s"),
    enumRow(93, "Signal Analyzer Clear", "FG_SIGNAL_ANALYZER_CLEAR", sdk::FG_SIGNAL_ANALYZER_CLEAR, kApply, 7, 1, ""),
    categoryRow(-1, "Overflow"),  // 108: Overflow
    uint32Row(108, "Buffer fill level", "FG_FILLLEVEL", sdk::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
    uint32Row(108, "Buffer overflow", "FG_OVERFLOW", sdk::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
    categoryRow(-1, "Image Selector"),  // 111: Image Selector
    uint32Row(111, "Image select period", "FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
    uint32Row(111, "Image select", "FG_IMG_SELECT", sdk::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
    categoryRow(-1, "Lookup Table"),  // 114: Lookup Table
    categoryRow(114, "Applet Properties"),  // 115: Lookup Table / Applet Properties
    enumRow(115, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", sdk::FG_LUT_IMPLEMENTATION_TYPE, kLUTImplementation, 1, 1, ""),
    uint32Row(115, "LUT In Bits", "FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
    uint32Row(115, "LUT Out Bits", "FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
    enumRow(114, "Type", "FG_LUT_TYPE", sdk::FG_LUT_TYPE, kLUTType, 7, 1, ""),
    arrayRow(114, "LUT Values", "FG_LUT_VALUE", sdk::FG_LUT_VALUE, 4096, 0, 4095, 1, 7, 1, ""),
    textRow(114, "Load File", "FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
    textRow(114, "Save File", "FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
    categoryRow(-1, "Processing"),  // 123: Processing
    doubleRow(123, "Offset", "FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, -1.0, 1.0, 0x1p-52, 7, 1, ""),
    doubleRow(123, "Gain", "FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 0.0, 4096.0, 0x1p-52, 7, 1, ""),
    doubleRow(123, "Gamma", "FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, -1000.0, 1000.0, 0x1p-52, 7, 1, ""),
    enumRow(123, "Invert", "FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, kOnOff, 7, 1, ""),
    categoryRow(-1, "Output Format"),  // 128: Output Format
    enumRow(128, "Output Format", "FG_FORMAT", sdk::FG_FORMAT, kOutputFormat, 3, 1, ""),
    enumRow(128, "Alignment", "FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, kBitAlignment, 7, 1, ""),
    uint32Row(128, "Pixel Depth", "FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
    uint32Row(128, "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7, 2, "bit"),
    categoryRow(-1, "Camera Simulator"),  // 133: Camera Simulator
    enumRow(133, "Image Source", "FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, kImageSource, 7, 1, ""),
    uint32Row(133, "Width", "FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(133, "Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
    uint32Row(133, "Height", "FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(133, "Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
    enumRow(133, "Pattern", "FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, kSimulatorPattern, 7, 1, ""),
    uint32Row(133, "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
    enumRow(133, "Roll", "FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, kOnOff, 7, 1, ""),
    enumRow(133, "Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, kSimulatorSpeedMode, 7, 1, ""),
    doubleRow(133, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, 0x1p-52, 7, 2, "MHz"),
    doubleRow(133, "Line Rate", "FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
    doubleRow(133, "Framerate", "FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
    enumRow(133, "Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, kSimulatorTriggerMode, 7, 1, ""),
    uint32Row(133, "Active Parts", "FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1, "pixel"),
    uint32Row(133, "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, 1, 2000, 1, 1, 1, "pixel"),
};

constexpr InfoTreeRow kRowsAfterMiscellaneous[] = {
    categoryRow(-1, "Legacy Parameter"),  // 189: Legacy Parameter
    enumRow(189, "CC 1", "FG_CCSEL0", sdk::FG_CCSEL0, kLegacyCCSelect, 7, 1, ""),
    enumRow(189, "CC 2", "FG_CCSEL1", sdk::FG_CCSEL1, kLegacyCCSelect, 7, 1, ""),
    enumRow(189, "CC 3", "FG_CCSEL2", sdk::FG_CCSEL2, kLegacyCCSelect, 7, 1, ""),
    enumRow(189, "CC 4", "FG_CCSEL3", sdk::FG_CCSEL3, kLegacyCCSelect, 7, 1, ""),
};

}  // namespace

// "Miscellaneous" (rows 149 to 188) is the board's; the debug output position
// ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kJarnwellInfoTree = joinRows<kInfoTreeRowCount>({
    kRowsBeforeMiscellaneous,
    miscellaneousRows(149, {kYesNo, kOnOff, kApply, kDebugWriteFlag, kPoCLState}, {8, 49136, 1, 16777216}),
    kRowsAfterMiscellaneous,
});

static_assert(infoTreeIsConsistent(kJarnwellInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kJarnwellInfoTree) count += (row.kind == InfoRowKind::Category) == categories ? 1 : 0;
    return count;
}
static_assert(rowsOf(true) == 30 && rowsOf(false) == 164);

}  // namespace

}  // namespace velk::jarnwell
