// Brenmoor's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
// FG_AREATRIGGERMODE offers ATM_SYNCHRONIZED on the second process only.
#include "brenmoor_tree.h"

#include <array>

#include "sdk_ids.h"
#include "shared_tree_rows.h"

namespace velk::brenmoor {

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
    uint32Row(5, "Sensor Width", "FG_SENSORWIDTH", sdk::FG_SENSORWIDTH, 8, 16384, 1, 3, 2, "pixel"),
    uint32Row(5, "Sensor Height", "FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, 1, 65535, 1, 3, 2, "pixel"),
    enumRow(5, "Vantage Point", "FG_VANTAGEPOINT", sdk::FG_VANTAGEPOINT, kVantagePoint, 3, 1, ""),
    categoryRow(-1, "ROI"),  // 10: ROI
    uint32Row(10, "Width", "FG_WIDTH", sdk::FG_WIDTH, 8, 16384, 4, 3, 2, "pixel"),
    uint32Row(10, "Height", "FG_HEIGHT", sdk::FG_HEIGHT, 1, 65535, 1, 3, 2, "pixel"),
    uint32Row(10, "XOffset", "FG_XOFFSET", sdk::FG_XOFFSET, 0, 16376, 4, 3, 2, "pixel"),
    uint32Row(10, "YOffset", "FG_YOFFSET", sdk::FG_YOFFSET, 0, 65534, 1, 3, 2, "pixel"),
    categoryRow(-1, "Trigger"),  // 15: Trigger
    categoryRow(15, "Trigger Input"),  // 16: Trigger / Trigger Input
    categoryRow(16, "External"),  // 17: Trigger / Trigger Input / External
    doubleRow(17, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", sdk::FG_TRIGGERIN_DEBOUNCE, 0.048, 1.512, 0.024, 7, 1, "\xB5" "s"),
    uint32Row(17, "Digital Input at GPI", "FG_GPI", sdk::FG_GPI, 0, 255, 1, 1, 1, ""),
    uint32Row(17, "Digital Input at Front GPI", "FG_FRONT_GPI", sdk::FG_FRONT_GPI, 0, 15, 1, 1, 1, ""),
    enumRow(17, "Source", "FG_TRIGGERIN_SRC", sdk::FG_TRIGGERIN_SRC, kTriggerInputSource, 7, 1, ""),
    enumRow(17, "Polarity", "FG_TRIGGERIN_POLARITY", sdk::FG_TRIGGERIN_POLARITY, kPolarity, 7, 1, ""),
    uint32Row(17, "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", sdk::FG_TRIGGERIN_DOWNSCALE, 1, 2147483647, 1, 7, 2, ""),
    uint32Row(17, "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0, 4294967294, 1, 7, 2, ""),
    categoryRow(16, "Software Trigger"),  // 25: Trigger / Trigger Input / Software Trigger
    uint32Row(25, "Send Pulses", "FG_SENDSOFTWARETRIGGER", sdk::FG_SENDSOFTWARETRIGGER, 1, 1, 1, 7, 2, "pulses"),
    enumRow(25, "Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", sdk::FG_SOFTWARETRIGGER_IS_BUSY, kBusyFlag, 1, 1, ""),
    uint32Row(25, "Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 0, 2040, 1, 1, 2, "pulses"),
    categoryRow(16, "Statistics"),  // 29: Trigger / Trigger Input / Statistics
    enumRow(29, "Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", sdk::FG_TRIGGERIN_STATS_SOURCE, kTriggerInputSource, 7, 1, ""),
    enumRow(29, "Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", sdk::FG_TRIGGERIN_STATS_POLARITY, kPolarity, 7, 1, ""),
    uint32Row(29, "Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", sdk::FG_TRIGGERIN_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumRow(29, "Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, kApply, 7, 1, ""),
    doubleRow(29, "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", sdk::FG_TRIGGERIN_STATS_FREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
    doubleRow(29, "Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
    doubleRow(29, "Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
    enumRow(29, "Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, kApply, 7, 1, ""),
    categoryRow(15, "Sequencer"),  // 38: Trigger / Sequencer
    uint32Row(38, "Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", sdk::FG_TRIGGER_MULTIPLY_PULSES, 1, 65535, 1, 7, 1, ""),
    categoryRow(15, "Queue"),  // 40: Trigger / Queue
    enumRow(40, "Queue Mode", "FG_TRIGGERQUEUE_MODE", sdk::FG_TRIGGERQUEUE_MODE, kOnOff, 7, 1, ""),
    uint32Row(40, "Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", sdk::FG_TRIGGERQUEUE_FILLLEVEL, 0, 2040, 1, 1, 1, "pulses"),
    uint32Row(40, "Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2, 2047, 1, 7, 1, "pulses"),
    uint32Row(40, "Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2, 2047, 1, 7, 1, "pulses"),
    categoryRow(15, "Pulse Form Generator 0"),  // 45: Trigger / Pulse Form Generator 0
    uint32Row(45, "Downscale", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    uint32Row(45, "Phase", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleRow(45, "Delay", "FG_TRIGGER_PULSEFORMGEN0_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(45, "Signal Width", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(15, "Pulse Form Generator 1"),  // 50: Trigger / Pulse Form Generator 1
    uint32Row(50, "Downscale", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    uint32Row(50, "Phase", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleRow(50, "Delay", "FG_TRIGGER_PULSEFORMGEN1_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(50, "Signal Width", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(15, "Pulse Form Generator 2"),  // 55: Trigger / Pulse Form Generator 2
    uint32Row(55, "Downscale", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    uint32Row(55, "Phase", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleRow(55, "Delay", "FG_TRIGGER_PULSEFORMGEN2_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(55, "Signal Width", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(15, "Pulse Form Generator 3"),  // 60: Trigger / Pulse Form Generator 3
    uint32Row(60, "Downscale", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    uint32Row(60, "Phase", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleRow(60, "Delay", "FG_TRIGGER_PULSEFORMGEN3_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(60, "Signal Width", "FG_TRIGGER_PULSEFORMGEN3_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(15, "CC Signal Mapping"),  // 65: Trigger / CC Signal Mapping
    enumRow(65, "CC0", "FG_TRIGGERCC_SELECT0", sdk::FG_TRIGGERCC_SELECT0, kOutputSource, 7, 1, ""),
    enumRow(65, "CC1", "FG_TRIGGERCC_SELECT1", sdk::FG_TRIGGERCC_SELECT1, kOutputSource, 7, 1, ""),
    enumRow(65, "CC2", "FG_TRIGGERCC_SELECT2", sdk::FG_TRIGGERCC_SELECT2, kOutputSource, 7, 1, ""),
    enumRow(65, "CC3", "FG_TRIGGERCC_SELECT3", sdk::FG_TRIGGERCC_SELECT3, kOutputSource, 7, 1, ""),
    categoryRow(15, "Digital Output"),  // 70: Trigger / Digital Output
    categoryRow(70, "Statistics"),  // 71: Trigger / Digital Output / Statistics
    enumRow(71, "Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, kYesNo, 1, 1, ""),
    enumRow(71, "Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, kApply, 7, 1, ""),
    enumRow(71, "Source", "FG_TRIGGEROUT_STATS_SOURCE", sdk::FG_TRIGGEROUT_STATS_SOURCE, kPulseGenerator, 7, 1, ""),
    uint32Row(71, "Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumRow(71, "Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, kApply, 7, 1, ""),
    enumRow(71, "Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, kYesNo, 1, 1, ""),
    enumRow(71, "Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, kApply, 7, 1, ""),
    enumRow(70, "Output GPO 0", "FG_TRIGGEROUT_SELECT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_GPO_0, kOutputSource, 7, 1, ""),
    enumRow(70, "Output GPO 1", "FG_TRIGGEROUT_SELECT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_GPO_1, kOutputSource, 7, 1, ""),
    enumRow(70, "Output GPO 2", "FG_TRIGGEROUT_SELECT_GPO_2", sdk::FG_TRIGGEROUT_SELECT_GPO_2, kOutputSource, 7, 1, ""),
    enumRow(70, "Output GPO 3", "FG_TRIGGEROUT_SELECT_GPO_3", sdk::FG_TRIGGEROUT_SELECT_GPO_3, kOutputSource, 7, 1, ""),
    enumRow(70, "Output GPO 4 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_4", sdk::FG_TRIGGEROUT_SELECT_GPO_4, kOutputSource, 7, 1, ""),
    enumRow(70, "Output GPO 5 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_5", sdk::FG_TRIGGEROUT_SELECT_GPO_5, kOutputSource, 7, 1, ""),
    enumRow(70, "Output GPO 6 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_6", sdk::FG_TRIGGEROUT_SELECT_GPO_6, kOutputSource, 7, 1, ""),
    enumRow(70, "Output GPO 7 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_7", sdk::FG_TRIGGEROUT_SELECT_GPO_7, kOutputSource, 7, 1, ""),
    enumRow(70, "Output Front GPO 0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, kOutputSource, 7, 1, ""),
    enumRow(70, "Output Front GPO 1", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, kOutputSource, 7, 1, ""),
    categoryRow(15, "Output Event"),  // 89: Trigger / Output Event
    enumRow(89, "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, kPulseGenerator, 7, 1, ""),
    onProcess(0, enumRow(15, "Area Trigger Mode", "FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, kAreaTriggerMode, 7, 1, "")),
    onProcess(1, enumRow(15, "Area Trigger Mode", "FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, kAreaTriggerModeWithSynchronization, 7, 1, "")),
    enumRow(15, "Trigger State", "FG_TRIGGERSTATE", sdk::FG_TRIGGERSTATE, kTriggerState, 7, 1, ""),
    doubleRow(15, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", sdk::FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337, 12500000.0, 0x1p-52, 7, 2, "Hz"),
    categoryRow(-1, "Overflow"),  // 95: Overflow
    uint32Row(95, "Buffer fill level", "FG_FILLLEVEL", sdk::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
    uint32Row(95, "Buffer overflow", "FG_OVERFLOW", sdk::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
    categoryRow(-1, "Image Selector"),  // 98: Image Selector
    uint32Row(98, "Image select period", "FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
    uint32Row(98, "Image select", "FG_IMG_SELECT", sdk::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
    categoryRow(-1, "Lookup Table"),  // 101: Lookup Table
    categoryRow(101, "Applet Properties"),  // 102: Lookup Table / Applet Properties
    enumRow(102, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", sdk::FG_LUT_IMPLEMENTATION_TYPE, kLUTImplementation, 1, 1, ""),
    uint32Row(102, "LUT In Bits", "FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
    uint32Row(102, "LUT Out Bits", "FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
    enumRow(101, "Enabled", "FG_LUT_ENABLE", sdk::FG_LUT_ENABLE, kOnOff, 7, 1, ""),
    enumRow(101, "Type", "FG_LUT_TYPE", sdk::FG_LUT_TYPE, kLUTType, 7, 1, ""),
    arrayRow(101, "LUT Values", "FG_LUT_VALUE", sdk::FG_LUT_VALUE, 4096, 0, 65535, 1, 7, 1, ""),
    textRow(101, "Load File", "FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
    textRow(101, "Save File", "FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
    categoryRow(-1, "Processing"),  // 111: Processing
    doubleRow(111, "Offset", "FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, -1.0, 1.0, 0x1p-52, 7, 1, ""),
    doubleRow(111, "Gain", "FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 0.0, 4096.0, 0x1p-52, 7, 1, ""),
    doubleRow(111, "Gamma", "FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, -1000.0, 1000.0, 0x1p-52, 7, 1, ""),
    enumRow(111, "Invert", "FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, kOnOff, 7, 1, ""),
    categoryRow(-1, "Output Format"),  // 116: Output Format
    enumRow(116, "Output Format", "FG_FORMAT", sdk::FG_FORMAT, kOutputFormat, 3, 1, ""),
    enumRow(116, "Alignment", "FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, kBitAlignment, 7, 1, ""),
    uint32Row(116, "Pixel Depth", "FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
    uint32Row(116, "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7, 2, "bit"),
    categoryRow(-1, "Camera Simulator"),  // 121: Camera Simulator
    enumRow(121, "Image Source", "FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, kImageSource, 7, 1, ""),
    uint32Row(121, "Width", "FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(121, "Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
    uint32Row(121, "Height", "FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(121, "Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
    enumRow(121, "Pattern", "FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, kSimulatorPattern, 7, 1, ""),
    uint32Row(121, "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
    enumRow(121, "Roll", "FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, kOnOff, 7, 1, ""),
    enumRow(121, "Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, kSimulatorSpeedMode, 7, 1, ""),
    doubleRow(121, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, 0x1p-52, 7, 2, "MHz"),
    doubleRow(121, "Line Rate", "FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
    doubleRow(121, "Framerate", "FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
    enumRow(121, "Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, kSimulatorTriggerMode, 7, 1, ""),
    uint32Row(121, "Active Parts", "FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1, "pixel"),
    uint32Row(121, "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, 1, 2000, 1, 1, 1, "pixel"),
};

}  // namespace

// "Miscellaneous" (rows 137 to 176) is the board's; the debug output position
// ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kBrenmoorInfoTree = joinRows<kInfoTreeRowCount>({
    kRowsBeforeMiscellaneous,
    miscellaneousRows(137, {kYesNo, kOnOff, kApply, kDebugWriteFlag, kPoCLState}, {8, 16384, 1, 65535}),
});

static_assert(infoTreeIsConsistent(kBrenmoorInfoTree, kEnumTableCount));

namespace {

// Categories and value nodes that `process` receives.
constexpr std::size_t rowsOf(int process, bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kBrenmoorInfoTree) {
        const bool isCategory = row.kind == InfoRowKind::Category;
        const bool reaches = row.process == kEveryProcess || row.process == process;
        if (reaches && isCategory == categories) ++count;
    }
    return count;
}
static_assert(rowsOf(0, true) == 29 && rowsOf(1, true) == 29);
static_assert(rowsOf(0, false) == 147 && rowsOf(1, false) == 147);

}  // namespace

}  // namespace velk::brenmoor
