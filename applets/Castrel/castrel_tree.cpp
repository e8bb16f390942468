// Castrel's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
// Both camera processes get the same catalogue.
#include "castrel_tree.h"

#include <array>

#include "sdk_ids.h"
#include "shared_tree_rows.h"

namespace velk::castrel {

using namespace applets;
using namespace enum_table;

namespace {

constexpr InfoTreeRow kRowsBeforeMiscellaneous[] = {
    categoryRow(-1, "Camera Link"),  // 0: Camera Link
    enumRow(0, "Input Format", "FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, kCameraLinkCameraType, 7, 1, ""),
    enumRow(0, "Use DVAL", "FG_USEDVAL", sdk::FG_USEDVAL, kYesNo, 7, 1, ""),
    uint32Row(0, "Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", sdk::FG_CAMERA_LINK_CORE_RESET, 0, 1, 1, 7, 1, ""),
    uint32Row(0, "Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", sdk::FG_CAMERA_LINK_PIXEL_CLOCK, 0, 85, 1, 1, 1, "MHz"),
    categoryRow(-1, "Tap Geometry"),  // 5: Tap Geometry
    enumRow(5, "Tap Geometry", "FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, kTapGeometry, 3, 1, ""),
    uint32Row(5, "Sensor Width", "FG_SENSORWIDTH", sdk::FG_SENSORWIDTH, 8, 49140, 1, 3, 2, "pixel"),
    enumRow(5, "Vantage Point", "FG_VANTAGEPOINT", sdk::FG_VANTAGEPOINT, kVantagePoint, 3, 1, ""),
    categoryRow(-1, "ROI"),  // 9: ROI
    uint32Row(9, "Width", "FG_WIDTH", sdk::FG_WIDTH, 8, 49140, 4, 3, 2, "pixel"),
    uint32Row(9, "Height", "FG_HEIGHT", sdk::FG_HEIGHT, 1, 16777216, 1, 3, 2, "pixel"),
    uint32Row(9, "XOffset", "FG_XOFFSET", sdk::FG_XOFFSET, 0, 49132, 4, 3, 2, "pixel"),
    uint32Row(9, "YOffset", "FG_YOFFSET", sdk::FG_YOFFSET, 0, 16777215, 1, 3, 2, "pixel"),
    categoryRow(-1, "Digital I/O"),  // 14: Digital I/O
    categoryRow(14, "GPO"),  // 15: Digital I/O / GPO
    enumRow(15, "GPO 0 Source", "FG_TRIGGEROUT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_GPO_0_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "GPO 0 Polarity", "FG_TRIGGEROUT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_GPO_0_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(15, "GPO 1 Source", "FG_TRIGGEROUT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_GPO_1_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "GPO 1 Polarity", "FG_TRIGGEROUT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_GPO_1_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(15, "GPO 2 Source", "FG_TRIGGEROUT_GPO_2_SOURCE", sdk::FG_TRIGGEROUT_GPO_2_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "GPO 2 Polarity", "FG_TRIGGEROUT_GPO_2_POLARITY", sdk::FG_TRIGGEROUT_GPO_2_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(15, "GPO 3 Source", "FG_TRIGGEROUT_GPO_3_SOURCE", sdk::FG_TRIGGEROUT_GPO_3_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "GPO 3 Polarity", "FG_TRIGGEROUT_GPO_3_POLARITY", sdk::FG_TRIGGEROUT_GPO_3_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(15, "GPO 4 Source", "FG_TRIGGEROUT_GPO_4_SOURCE", sdk::FG_TRIGGEROUT_GPO_4_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "GPO 4 Polarity", "FG_TRIGGEROUT_GPO_4_POLARITY", sdk::FG_TRIGGEROUT_GPO_4_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(15, "GPO 5 Source", "FG_TRIGGEROUT_GPO_5_SOURCE", sdk::FG_TRIGGEROUT_GPO_5_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "GPO 5 Polarity", "FG_TRIGGEROUT_GPO_5_POLARITY", sdk::FG_TRIGGEROUT_GPO_5_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(15, "GPO 6 Source", "FG_TRIGGEROUT_GPO_6_SOURCE", sdk::FG_TRIGGEROUT_GPO_6_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "GPO 6 Polarity", "FG_TRIGGEROUT_GPO_6_POLARITY", sdk::FG_TRIGGEROUT_GPO_6_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(15, "GPO 7 Source", "FG_TRIGGEROUT_GPO_7_SOURCE", sdk::FG_TRIGGEROUT_GPO_7_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "GPO 7 Polarity", "FG_TRIGGEROUT_GPO_7_POLARITY", sdk::FG_TRIGGEROUT_GPO_7_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(15, "Front GPO 0 Source", "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "Front GPO 0 Polarity", "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(15, "Front GPO 1 Source", "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(15, "Front GPO 1 Polarity", "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, kOutputPolarity, 7, 1, ""),
    int32Row(15, "Legacy Digital Output", "FG_DIGIO_OUTPUT", sdk::FG_DIGIO_OUTPUT, -1, 3, 1, 7, 1, ""),
    categoryRow(14, "GPI"),  // 37: Digital I/O / GPI
    uint32Row(37, "Digital Input", "FG_DIGIO_INPUT", sdk::FG_DIGIO_INPUT, 0, 4095, 1, 1, 1, ""),
    categoryRow(14, "Event Source"),  // 39: Digital I/O / Event Source
    enumRow(39, "Custom Signal Event 0 Source", "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, kEventAndAnalyzerSource, 7, 1, ""),
    enumRow(39, "Custom Signal Event 0 Polarity", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(39, "Custom Signal Event 1 Source", "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, kEventAndAnalyzerSource, 7, 1, ""),
    enumRow(39, "Custom Signal Event 1 Polarity", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, kOutputPolarity, 7, 1, ""),
    categoryRow(-1, "CC Signal Mapping"),  // 44: CC Signal Mapping
    enumRow(44, "CC 1", "FG_CC1_SOURCE", sdk::FG_CC1_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(44, "CC 1 Polarity", "FG_CC1_POLARITY", sdk::FG_CC1_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(44, "CC 2", "FG_CC2_SOURCE", sdk::FG_CC2_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(44, "CC 2 Polarity", "FG_CC2_POLARITY", sdk::FG_CC2_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(44, "CC 3", "FG_CC3_SOURCE", sdk::FG_CC3_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(44, "CC 3 Polarity", "FG_CC3_POLARITY", sdk::FG_CC3_POLARITY, kOutputPolarity, 7, 1, ""),
    enumRow(44, "CC 4", "FG_CC4_SOURCE", sdk::FG_CC4_SOURCE, kOutputSignalSource, 7, 1, ""),
    enumRow(44, "CC 4 Polarity", "FG_CC4_POLARITY", sdk::FG_CC4_POLARITY, kOutputPolarity, 7, 1, ""),
    categoryRow(-1, "Line Trigger / ExSync"),  // 53: Line Trigger / ExSync
    categoryRow(53, "Line Trigger Input"),  // 54: Line Trigger / ExSync / Line Trigger Input
    categoryRow(54, "Downscale"),  // 55: Line Trigger / ExSync / Line Trigger Input / Downscale
    uint32Row(55, "Downscale", "FG_LINE_DOWNSCALE", sdk::FG_LINE_DOWNSCALE, 1, 255, 1, 3, 1, "pulses"),
    uint32Row(55, "Phase", "FG_LINE_DOWNSCALEINIT", sdk::FG_LINE_DOWNSCALEINIT, 1, 255, 1, 3, 1, "pulses"),
    enumRow(54, "Source A", "FG_LINETRIGGERINSRC", sdk::FG_LINETRIGGERINSRC, kTriggerInputSource, 7, 1, ""),
    enumRow(54, "Input Polarity", "FG_LINETRIGGERINPOLARITY", sdk::FG_LINETRIGGERINPOLARITY, kTriggerInputPolarity, 7, 1, ""),
    doubleRow(54, "Debouncing Time", "FG_LINETRIGGERDEBOUNCING", sdk::FG_LINETRIGGERDEBOUNCING, 0.008, 30.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(53, "Shaft Encoder A/B Filter"),  // 61: Line Trigger / ExSync / Shaft Encoder A/B Filter
    enumRow(61, "Enable", "FG_SHAFTENCODERON", sdk::FG_SHAFTENCODERON, kOnOff, 7, 1, ""),
    enumRow(61, "Shaft Encoder Mode", "FG_SHAFTENCODERMODE", sdk::FG_SHAFTENCODERMODE, kShaftEncoderFilter, 7, 1, ""),
    enumRow(61, "Source B", "FG_SHAFTENCODERINSRC", sdk::FG_SHAFTENCODERINSRC, kTriggerInputSource, 7, 1, ""),
    enumRow(61, "Leading Signal", "FG_SHAFTENCODERLEADING", sdk::FG_SHAFTENCODERLEADING, kLeadingSignal, 7, 1, ""),
    enumRow(61, "Compensation Enable", "FG_SHAFTENCODER_COMPENSATION_ENABLE", sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, kOnOff, 7, 1, ""),
    uint32Row(61, "Compensation Count", "FG_SHAFTENCODER_COMPENSATION_COUNT", sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 0, 1048575, 1, 7, 1, "pulses"),
    categoryRow(53, "ExSync Output"),  // 68: Line Trigger / ExSync / ExSync Output
    doubleRow(68, "Period", "FG_LINEPERIODE", sdk::FG_LINEPERIODE, 0.512, 2097.144, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(68, "Exposure Time", "FG_LINEEXPOSURE", sdk::FG_LINEEXPOSURE, 0.512, 1048.0, 0.008, 7, 2, "\xB5" "s"),
    enumRow(68, "Polarity", "FG_EXSYNCPOLARITY", sdk::FG_EXSYNCPOLARITY, kOutputPolarity, 7, 1, ""),
    doubleRow(68, "Delay->Exsync", "FG_LINETRIGGERDELAY", sdk::FG_LINETRIGGERDELAY, 0.0, 1048.568, 0.008, 7, 2, "\xB5" "s"),
    enumRow(53, "Line Trigger Mode", "FG_LINETRIGGERMODE", sdk::FG_LINETRIGGERMODE, kLineTriggerMode, 3, 1, ""),
    enumRow(53, "Exsync Enable", "FG_EXSYNCON", sdk::FG_EXSYNCON, kOnOff, 7, 1, ""),
    categoryRow(-1, "Image Trigger / Flash"),  // 75: Image Trigger / Flash
    categoryRow(75, "Image Trigger Input"),  // 76: Image Trigger / Flash / Image Trigger Input
    categoryRow(76, "Flash"),  // 77: Image Trigger / Flash / Image Trigger Input / Flash
    enumRow(77, "Flash Polarity", "FG_FLASH_POLARITY", sdk::FG_FLASH_POLARITY, kOutputPolarity, 7, 1, ""),
    categoryRow(76, "Software Trigger"),  // 79: Image Trigger / Flash / Image Trigger Input / Software Trigger
    enumRow(79, "Software Trigger Pulse", "FG_SENDSOFTWARETRIGGER", sdk::FG_SENDSOFTWARETRIGGER, kApply, 7, 1, ""),
    enumRow(79, "Software Trigger State", "FG_SETSOFTWARETRIGGER", sdk::FG_SETSOFTWARETRIGGER, kOutputPolarity, 7, 1, ""),
    enumRow(76, "Source", "FG_IMGTRIGGERINSRC", sdk::FG_IMGTRIGGERINSRC, kImageTriggerSource, 7, 1, ""),
    enumRow(76, "Polarity", "FG_IMGTRIGGERINPOLARITY", sdk::FG_IMGTRIGGERINPOLARITY, kTriggerInputPolarity, 7, 1, ""),
    uint32Row(76, "Gate Delay", "FG_IMGTRIGGERGATEDELAY", sdk::FG_IMGTRIGGERGATEDELAY, 0, 65535, 1, 3, 1, "lines"),
    doubleRow(76, "Debouncing Time", "FG_IMGTRIGGERDEBOUNCING", sdk::FG_IMGTRIGGERDEBOUNCING, 0.008, 30.0, 0.008, 7, 1, "\xB5" "s"),
    uint32Row(76, "Flash Delay->Image Trigger", "FG_STROBEPULSEDELAY", sdk::FG_STROBEPULSEDELAY, 0, 65535, 1, 3, 1, "lines"),
    enumRow(75, "Mode", "FG_IMGTRIGGERMODE", sdk::FG_IMGTRIGGERMODE, kImageTriggerMode, 3, 1, ""),
    enumRow(75, "Image Trigger Enable", "FG_IMGTRIGGERON", sdk::FG_IMGTRIGGERON, kOnOff, 7, 1, ""),
    enumRow(75, "Flash Enable", "FG_FLASHON", sdk::FG_FLASHON, kOnOff, 7, 1, ""),
    uint32Row(75, "Async Image Trigger Height", "FG_IMGTRIGGER_ASYNC_HEIGHT", sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1, 16777216, 1, 3, 1, "lines"),
    enumRow(75, "Image Trigger is Busy", "FG_IMGTRIGGER_IS_BUSY", sdk::FG_IMGTRIGGER_IS_BUSY, kBusyFlag, 1, 1, ""),
    categoryRow(-1, "Signal Analyzer"),  // 92: Signal Analyzer
    enumRow(92, "Signal Analyzer 0 Source", "FG_SIGNAL_ANALYZER_0_SOURCE", sdk::FG_SIGNAL_ANALYZER_0_SOURCE, kEventAndAnalyzerSource, 7, 1, ""),
    enumRow(92, "Signal Analyzer 0 Polarity", "FG_SIGNAL_ANALYZER_0_POLARITY", sdk::FG_SIGNAL_ANALYZER_0_POLARITY, kOutputPolarity, 7, 1, ""),
    doubleRow(92, "Signal Analyzer 0 Current Period", "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    doubleRow(92, "Signal Analyzer 0 Max Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    doubleRow(92, "Signal Analyzer 0 Min Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    uint32Row(92, "Signal Analyzer 0 Pulse Count", "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, 0, 4294967295, 1, 1, 1, "\xB5" "s"),
    enumRow(92, "Signal Analyzer 1 Source", "FG_SIGNAL_ANALYZER_1_SOURCE", sdk::FG_SIGNAL_ANALYZER_1_SOURCE, kEventAndAnalyzerSource, 7, 1, ""),
    enumRow(92, "Signal Analyzer 1 Polarity", "FG_SIGNAL_ANALYZER_1_POLARITY", sdk::FG_SIGNAL_ANALYZER_1_POLARITY, kOutputPolarity, 7, 1, ""),
    doubleRow(92, "Signal Analyzer 1 Current Period", "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    doubleRow(92, "Signal Analyzer 1 Max Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    doubleRow(92, "Signal Analyzer 1 Min Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
    uint32Row(92, "Signal Analyzer 1 Pulse Count", "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, 0, 4294967295, 1, 1, 1, "\xB5" "s"),
    int64Row(92, "Signal Analyzer Pulse Count Difference", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, -4294967296LL, 4294967295, 1, 1, 1, "\xB5" "s"),
    enumRow(92, "Signal Analyzer Clear", "FG_SIGNAL_ANALYZER_CLEAR", sdk::FG_SIGNAL_ANALYZER_CLEAR, kApply, 7, 1, ""),
};

constexpr InfoTreeRow kRowsAfterMiscellaneous[] = {
    categoryRow(-1, "Legacy Parameter"),  // 189: Legacy Parameter
    enumRow(189, "CC 1", "FG_CCSEL0", sdk::FG_CCSEL0, kLegacyCCSelect, 7, 1, ""),
    enumRow(189, "CC 2", "FG_CCSEL1", sdk::FG_CCSEL1, kLegacyCCSelect, 7, 1, ""),
    enumRow(189, "CC 3", "FG_CCSEL2", sdk::FG_CCSEL2, kLegacyCCSelect, 7, 1, ""),
    enumRow(189, "CC 4", "FG_CCSEL3", sdk::FG_CCSEL3, kLegacyCCSelect, 7, 1, ""),
};

}  // namespace

// The image path (rows 107 to 148) is a gray one; "Miscellaneous" (rows 149
// to 188) is the board's, the debug output position ranging over the
// camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kCastrelInfoTree = joinRows<kInfoTreeRowCount>({
    kRowsBeforeMiscellaneous,
    grayImagePathRows(107, {kLUTImplementation, kOnOff, kLUTType, kOutputFormat, kBitAlignment, kImageSource,
                            kSimulatorPattern, kSimulatorSpeedMode, kSimulatorTriggerMode},
                      {4096, 65535}),
    miscellaneousRows(149, {kYesNo, kOnOff, kApply, kDebugWriteFlag, kPoCLState}, {8, 49140, 1, 16777216}),
    kRowsAfterMiscellaneous,
});

static_assert(infoTreeIsConsistent(kCastrelInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kCastrelInfoTree) count += (row.kind == InfoRowKind::Category) == categories ? 1 : 0;
    return count;
}
static_assert(rowsOf(true) == 30 && rowsOf(false) == 164);

}  // namespace

}  // namespace velk::castrel
