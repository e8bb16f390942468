// Kestravel's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "kestravel_tree.h"

#include <array>

#include "sdk_ids.h"
#include "shared_tree_rows.h"

namespace velk::kestravel {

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
    uint32Row(6, "Sensor Width", "FG_SENSORWIDTH", sdk::FG_SENSORWIDTH, 8, 16384, 1, 3, 2, "pixel"),
    uint32Row(6, "Sensor Height", "FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, 1, 65535, 1, 3, 2, "pixel"),
    enumRow(6, "Vantage Point", "FG_VANTAGEPOINT", sdk::FG_VANTAGEPOINT, kVantagePoint, 3, 1, ""),
    categoryRow(-1, "ROI"),  // 11: ROI
    uint32Row(11, "Width", "FG_WIDTH", sdk::FG_WIDTH, 8, 16384, 4, 3, 2, "pixel"),
    uint32Row(11, "Height", "FG_HEIGHT", sdk::FG_HEIGHT, 1, 65535, 1, 3, 2, "pixel"),
    uint32Row(11, "XOffset", "FG_XOFFSET", sdk::FG_XOFFSET, 0, 16376, 4, 3, 2, "pixel"),
    uint32Row(11, "YOffset", "FG_YOFFSET", sdk::FG_YOFFSET, 0, 65534, 1, 3, 2, "pixel"),
    categoryRow(-1, "Trigger"),  // 16: Trigger
    categoryRow(16, "Trigger Input"),  // 17: Trigger / Trigger Input
    categoryRow(17, "External"),  // 18: Trigger / Trigger Input / External
    doubleRow(18, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", sdk::FG_TRIGGERIN_DEBOUNCE, 0.048, 1.512, 0.024, 7, 1, "\xB5" "s"),
    uint32Row(18, "Digital Input at GPI", "FG_GPI", sdk::FG_GPI, 0, 255, 1, 1, 1, ""),
    uint32Row(18, "Digital Input at Front GPI", "FG_FRONT_GPI", sdk::FG_FRONT_GPI, 0, 15, 1, 1, 1, ""),
    enumRow(18, "Source", "FG_TRIGGERIN_SRC", sdk::FG_TRIGGERIN_SRC, kTriggerInputSource, 7, 1, ""),
    enumRow(18, "Polarity", "FG_TRIGGERIN_POLARITY", sdk::FG_TRIGGERIN_POLARITY, kPolarity, 7, 1, ""),
    uint32Row(18, "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", sdk::FG_TRIGGERIN_DOWNSCALE, 1, 2147483647, 1, 7, 2, ""),
    uint32Row(18, "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0, 4294967294, 1, 7, 2, ""),
    categoryRow(17, "Software Trigger"),  // 26: Trigger / Trigger Input / Software Trigger
    uint32Row(26, "Send Pulses", "FG_SENDSOFTWARETRIGGER", sdk::FG_SENDSOFTWARETRIGGER, 1, 1, 1, 7, 2, "pulses"),
    enumRow(26, "Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", sdk::FG_SOFTWARETRIGGER_IS_BUSY, kBusyFlag, 1, 1, ""),
    uint32Row(26, "Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 0, 2040, 1, 1, 2, "pulses"),
    categoryRow(17, "Statistics"),  // 30: Trigger / Trigger Input / Statistics
    enumRow(30, "Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", sdk::FG_TRIGGERIN_STATS_SOURCE, kTriggerInputSource, 7, 1, ""),
    enumRow(30, "Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", sdk::FG_TRIGGERIN_STATS_POLARITY, kPolarity, 7, 1, ""),
    uint32Row(30, "Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", sdk::FG_TRIGGERIN_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumRow(30, "Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, kApply, 7, 1, ""),
    doubleRow(30, "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", sdk::FG_TRIGGERIN_STATS_FREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
    doubleRow(30, "Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
    doubleRow(30, "Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
    enumRow(30, "Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, kApply, 7, 1, ""),
    categoryRow(16, "Sequencer"),  // 39: Trigger / Sequencer
    uint32Row(39, "Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", sdk::FG_TRIGGER_MULTIPLY_PULSES, 1, 65535, 1, 7, 1, ""),
    categoryRow(16, "Queue"),  // 41: Trigger / Queue
    enumRow(41, "Queue Mode", "FG_TRIGGERQUEUE_MODE", sdk::FG_TRIGGERQUEUE_MODE, kOnOff, 7, 1, ""),
    uint32Row(41, "Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", sdk::FG_TRIGGERQUEUE_FILLLEVEL, 0, 2040, 1, 1, 1, "pulses"),
    uint32Row(41, "Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2, 2047, 1, 7, 1, "pulses"),
    uint32Row(41, "Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2, 2047, 1, 7, 1, "pulses"),
    categoryRow(16, "Pulse Form Generator 0"),  // 46: Trigger / Pulse Form Generator 0
    uint32Row(46, "Downscale", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    uint32Row(46, "Phase", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleRow(46, "Delay", "FG_TRIGGER_PULSEFORMGEN0_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(46, "Signal Width", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(16, "Pulse Form Generator 1"),  // 51: Trigger / Pulse Form Generator 1
    uint32Row(51, "Downscale", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    uint32Row(51, "Phase", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleRow(51, "Delay", "FG_TRIGGER_PULSEFORMGEN1_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(51, "Signal Width", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(16, "Pulse Form Generator 2"),  // 56: Trigger / Pulse Form Generator 2
    uint32Row(56, "Downscale", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    uint32Row(56, "Phase", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleRow(56, "Delay", "FG_TRIGGER_PULSEFORMGEN2_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(56, "Signal Width", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(16, "Pulse Form Generator 3"),  // 61: Trigger / Pulse Form Generator 3
    uint32Row(61, "Downscale", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    uint32Row(61, "Phase", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleRow(61, "Delay", "FG_TRIGGER_PULSEFORMGEN3_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, 34000000.0, 0.008, 7, 1, "\xB5" "s"),
    doubleRow(61, "Signal Width", "FG_TRIGGER_PULSEFORMGEN3_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 1.0, 68000000.0, 0.008, 7, 1, "\xB5" "s"),
    categoryRow(16, "CC Signal Mapping"),  // 66: Trigger / CC Signal Mapping
    enumRow(66, "CC0", "FG_TRIGGERCC_SELECT0", sdk::FG_TRIGGERCC_SELECT0, kOutputSource, 7, 1, ""),
    enumRow(66, "CC1", "FG_TRIGGERCC_SELECT1", sdk::FG_TRIGGERCC_SELECT1, kOutputSource, 7, 1, ""),
    enumRow(66, "CC2", "FG_TRIGGERCC_SELECT2", sdk::FG_TRIGGERCC_SELECT2, kOutputSource, 7, 1, ""),
    enumRow(66, "CC3", "FG_TRIGGERCC_SELECT3", sdk::FG_TRIGGERCC_SELECT3, kOutputSource, 7, 1, ""),
    categoryRow(16, "Digital Output"),  // 71: Trigger / Digital Output
    categoryRow(71, "Statistics"),  // 72: Trigger / Digital Output / Statistics
    enumRow(72, "Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, kYesNo, 1, 1, ""),
    enumRow(72, "Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, kApply, 7, 1, ""),
    enumRow(72, "Source", "FG_TRIGGEROUT_STATS_SOURCE", sdk::FG_TRIGGEROUT_STATS_SOURCE, kPulseGenerator, 7, 1, ""),
    uint32Row(72, "Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumRow(72, "Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, kApply, 7, 1, ""),
    enumRow(72, "Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, kYesNo, 1, 1, ""),
    enumRow(72, "Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, kApply, 7, 1, ""),
    enumRow(71, "Output GPO 0", "FG_TRIGGEROUT_SELECT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_GPO_0, kOutputSource, 7, 1, ""),
    enumRow(71, "Output GPO 1", "FG_TRIGGEROUT_SELECT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_GPO_1, kOutputSource, 7, 1, ""),
    enumRow(71, "Output GPO 2", "FG_TRIGGEROUT_SELECT_GPO_2", sdk::FG_TRIGGEROUT_SELECT_GPO_2, kOutputSource, 7, 1, ""),
    enumRow(71, "Output GPO 3", "FG_TRIGGEROUT_SELECT_GPO_3", sdk::FG_TRIGGEROUT_SELECT_GPO_3, kOutputSource, 7, 1, ""),
    enumRow(71, "Output GPO 4 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_4", sdk::FG_TRIGGEROUT_SELECT_GPO_4, kOutputSource, 7, 1, ""),
    enumRow(71, "Output GPO 5 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_5", sdk::FG_TRIGGEROUT_SELECT_GPO_5, kOutputSource, 7, 1, ""),
    enumRow(71, "Output GPO 6 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_6", sdk::FG_TRIGGEROUT_SELECT_GPO_6, kOutputSource, 7, 1, ""),
    enumRow(71, "Output GPO 7 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_7", sdk::FG_TRIGGEROUT_SELECT_GPO_7, kOutputSource, 7, 1, ""),
    enumRow(71, "Output Front GPO 0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, kOutputSource, 7, 1, ""),
    enumRow(71, "Output Front GPO 1", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, kOutputSource, 7, 1, ""),
    categoryRow(16, "Output Event"),  // 90: Trigger / Output Event
    enumRow(90, "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, kPulseGenerator, 7, 1, ""),
    enumRow(16, "Area Trigger Mode", "FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, kAreaTriggerMode, 7, 1, ""),
    enumRow(16, "Trigger State", "FG_TRIGGERSTATE", sdk::FG_TRIGGERSTATE, kTriggerState, 7, 1, ""),
    doubleRow(16, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", sdk::FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337, 12500000.0, 0x1p-52, 7, 2, "Hz"),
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
    enumRow(101, "Type", "FG_LUT_TYPE", sdk::FG_LUT_TYPE, kLUTType, 7, 1, ""),
    arrayRow(101, "LUT Values", "FG_LUT_VALUE", sdk::FG_LUT_VALUE, 4096, 0, 4095, 1, 7, 1, ""),
    textRow(101, "Load File", "FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
    textRow(101, "Save File", "FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
    categoryRow(-1, "Processing"),  // 110: Processing
    doubleRow(110, "Offset", "FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, -1.0, 1.0, 0x1p-52, 7, 1, ""),
    doubleRow(110, "Gain", "FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 0.0, 4096.0, 0x1p-52, 7, 1, ""),
    doubleRow(110, "Gamma", "FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, -1000.0, 1000.0, 0x1p-52, 7, 1, ""),
    enumRow(110, "Invert", "FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, kOnOff, 7, 1, ""),
    categoryRow(-1, "Output Format"),  // 115: Output Format
    enumRow(115, "Output Format", "FG_FORMAT", sdk::FG_FORMAT, kOutputFormat, 3, 1, ""),
    enumRow(115, "Alignment", "FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, kBitAlignment, 7, 1, ""),
    uint32Row(115, "Pixel Depth", "FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
    uint32Row(115, "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7, 2, "bit"),
    categoryRow(-1, "Camera Simulator"),  // 120: Camera Simulator
    enumRow(120, "Image Source", "FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, kImageSource, 7, 1, ""),
    uint32Row(120, "Width", "FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(120, "Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
    uint32Row(120, "Height", "FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(120, "Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
    enumRow(120, "Pattern", "FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, kSimulatorPattern, 7, 1, ""),
    uint32Row(120, "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
    enumRow(120, "Roll", "FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, kOnOff, 7, 1, ""),
    enumRow(120, "Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, kSimulatorSpeedMode, 7, 1, ""),
    doubleRow(120, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, 0x1p-52, 7, 2, "MHz"),
    doubleRow(120, "Line Rate", "FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
    doubleRow(120, "Framerate", "FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
    enumRow(120, "Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, kSimulatorTriggerMode, 7, 1, ""),
    uint32Row(120, "Active Parts", "FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1, "pixel"),
    uint32Row(120, "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, 1, 2000, 1, 1, 1, "pixel"),
};

}  // namespace

// "Miscellaneous" (rows 136 to 175) is the board's; the debug output position
// ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kKestravelInfoTree = joinRows<kInfoTreeRowCount>({
    kRowsBeforeMiscellaneous,
    miscellaneousRows(136, {kYesNo, kOnOff, kApply, kDebugWriteFlag, kPoCLState}, {8, 16384, 1, 65535}),
});

static_assert(infoTreeIsConsistent(kKestravelInfoTree, kEnumTableCount));

namespace {

constexpr std::size_t rowsOf(bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kKestravelInfoTree) {
        if ((row.kind == InfoRowKind::Category) == categories) ++count;
    }
    return count;
}
static_assert(rowsOf(true) == 29 && rowsOf(false) == 147);

}  // namespace

}  // namespace velk::kestravel
