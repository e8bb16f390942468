// Orvalin's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
// The area trigger's rows (15 to 94) are those every applet with two
// area-scan cameras has.
#include "orvalin_tree.h"

#include <array>

#include "area_trigger_tables.h"
#include "orvalin_layout.h"
#include "sdk_ids.h"
#include "shared_tree_rows.h"

namespace velk::orvalin {

using namespace applets;
using namespace enum_table;

namespace {

constexpr InfoTreeRow kRowsBeforeTrigger[] = {
    categoryRow(-1, "Camera Link"),  // 0: Camera Link
    enumRow(0, "Input Format", "FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, kCameraLinkCameraType, 7, 1, ""),
    enumRow(0, "Use DVAL", "FG_USEDVAL", sdk::FG_USEDVAL, kYesNo, 7, 1, ""),
    uint32Row(0, "Camera Link Core Reset", "FG_CAMERA_LINK_CORE_RESET", sdk::FG_CAMERA_LINK_CORE_RESET, 0, 1, 1, 7, 1, ""),
    uint32Row(0, "Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", sdk::FG_CAMERA_LINK_PIXEL_CLOCK, 0, 85, 1, 1, 1, "MHz"),
    categoryRow(-1, "Tap Geometry"),  // 5: Tap Geometry
    enumRow(5, "Tap Geometry", "FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, kTapGeometry, 3, 1, ""),
    uint32Row(5, "Sensor Width", "FG_SENSORWIDTH", sdk::FG_SENSORWIDTH, 8, 16384, 1, 3, 2, "pixel"),
    uint32Row(5, "Sensor Height", "FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, 4, 65535, 1, 3, 2, "pixel"),
    enumRow(5, "Vantage Point", "FG_VANTAGEPOINT", sdk::FG_VANTAGEPOINT, kVantagePoint, 3, 1, ""),
    categoryRow(-1, "ROI"),  // 10: ROI
    uint32Row(10, "Width", "FG_WIDTH", sdk::FG_WIDTH, 8, 16384, 4, 3, 2, "pixel"),
    uint32Row(10, "Height", "FG_HEIGHT", sdk::FG_HEIGHT, 4, 65535, 1, 3, 2, "pixel"),
    uint32Row(10, "XOffset", "FG_XOFFSET", sdk::FG_XOFFSET, 0, 16376, 4, 3, 2, "pixel"),
    uint32Row(10, "YOffset", "FG_YOFFSET", sdk::FG_YOFFSET, 0, 65531, 1, 3, 2, "pixel"),
};

// The rows after the area trigger's.
constexpr InfoTreeRow kRowsAfterTrigger[] = {
    categoryRow(-1, "Overflow"),  // 95: Overflow
    uint32Row(95, "Buffer fill level", "FG_FILLLEVEL", sdk::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
    uint32Row(95, "Buffer overflow", "FG_OVERFLOW", sdk::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
    categoryRow(-1, "Image Selector"),  // 98: Image Selector
    uint32Row(98, "Image select period", "FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
    uint32Row(98, "Image select", "FG_IMG_SELECT", sdk::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
    categoryRow(-1, "White Balance"),  // 101: White Balance
    doubleRow(101, "Green Gain", "FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    doubleRow(101, "Red Gain", "FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    doubleRow(101, "Blue Gain", "FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    categoryRow(-1, "Bayer Filter"),  // 105: Bayer Filter
    enumRow(105, "Bayer Init Value", "FG_BAYERINIT", sdk::FG_BAYERINIT, kBayerPhase, 3, 1, ""),
    categoryRow(-1, "Lookup Table"),  // 107: Lookup Table
    categoryRow(107, "Applet Properties"),  // 108: Lookup Table / Applet Properties
    enumRow(108, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", sdk::FG_LUT_IMPLEMENTATION_TYPE, kLUTImplementation, 1, 1, ""),
    uint32Row(108, "LUT In Bits", "FG_LUT_IN_BITS", sdk::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
    uint32Row(108, "LUT Out Bits", "FG_LUT_OUT_BITS", sdk::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
    enumRow(107, "Type", "FG_LUT_TYPE", sdk::FG_LUT_TYPE, kLUTType, 7, 1, ""),
    arrayRow(107, "Red LUT Values", "FG_LUT_VALUE_RED", sdk::FG_LUT_VALUE_RED, 4096, 0, 4095, 1, 7, 1, ""),
    arrayRow(107, "Green LUT Values", "FG_LUT_VALUE_GREEN", sdk::FG_LUT_VALUE_GREEN, 4096, 0, 4095, 1, 7, 1, ""),
    arrayRow(107, "Blue LUT Values", "FG_LUT_VALUE_BLUE", sdk::FG_LUT_VALUE_BLUE, 4096, 0, 4095, 1, 7, 1, ""),
    textRow(107, "Load File", "FG_LUT_CUSTOM_FILE", sdk::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
    textRow(107, "Save File", "FG_LUT_SAVE_FILE", sdk::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
    categoryRow(-1, "Processing"),  // 118: Processing
    doubleRow(118, "Offset", "FG_PROCESSING_OFFSET", sdk::FG_PROCESSING_OFFSET, -1.0, 1.0, 0x1p-52, 7, 1, ""),
    doubleRow(118, "Gain", "FG_PROCESSING_GAIN", sdk::FG_PROCESSING_GAIN, 0.0, 4096.0, 0x1p-52, 7, 1, ""),
    doubleRow(118, "Gamma", "FG_PROCESSING_GAMMA", sdk::FG_PROCESSING_GAMMA, -1000.0, 1000.0, 0x1p-52, 7, 1, ""),
    enumRow(118, "Invert", "FG_PROCESSING_INVERT", sdk::FG_PROCESSING_INVERT, kOnOff, 7, 1, ""),
    categoryRow(-1, "Output Format"),  // 123: Output Format
    enumRow(123, "Output Format", "FG_FORMAT", sdk::FG_FORMAT, kOutputFormat, 3, 1, ""),
    enumRow(123, "Alignment", "FG_BITALIGNMENT", sdk::FG_BITALIGNMENT, kBitAlignment, 7, 1, ""),
    uint32Row(123, "Pixel Depth", "FG_PIXELDEPTH", sdk::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
    uint32Row(123, "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7, 2, "bit"),
    categoryRow(-1, "Camera Simulator"),  // 128: Camera Simulator
    enumRow(128, "Image Source", "FG_CAMERASIMULATOR_ENABLE", sdk::FG_CAMERASIMULATOR_ENABLE, kImageSource, 7, 1, ""),
    uint32Row(128, "Width", "FG_CAMERASIMULATOR_WIDTH", sdk::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(128, "Line Gap", "FG_CAMERASIMULATOR_LINE_GAP", sdk::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
    uint32Row(128, "Height", "FG_CAMERASIMULATOR_HEIGHT", sdk::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
    uint32Row(128, "Frame Gap", "FG_CAMERASIMULATOR_FRAME_GAP", sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
    enumRow(128, "Pattern", "FG_CAMERASIMULATOR_PATTERN", sdk::FG_CAMERASIMULATOR_PATTERN, kSimulatorPattern, 7, 1, ""),
    uint32Row(128, "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
    enumRow(128, "Roll", "FG_CAMERASIMULATOR_ROLL", sdk::FG_CAMERASIMULATOR_ROLL, kOnOff, 7, 1, ""),
    enumRow(128, "Speed Mode", "FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, kSimulatorSpeedMode, 7, 1, ""),
    doubleRow(128, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, 0x1p-52, 7, 2, "MHz"),
    doubleRow(128, "Line Rate", "FG_CAMERASIMULATOR_LINERATE", sdk::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
    doubleRow(128, "Framerate", "FG_CAMERASIMULATOR_FRAMERATE", sdk::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, 0x1p-52, 7, 2, "Hz"),
    enumRow(128, "Trigger Mode", "FG_CAMERASIMULATOR_TRIGGER_MODE", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, kSimulatorTriggerMode, 7, 1, ""),
    uint32Row(128, "Active Parts", "FG_CAMERASIMULATOR_ACTIVE", sdk::FG_CAMERASIMULATOR_ACTIVE, 4, 2000, 1, 1, 1, "pixel"),
    uint32Row(128, "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", sdk::FG_CAMERASIMULATOR_PASSIVE, 4, 2000, 1, 1, 1, "pixel"),
};

}  // namespace

// "Miscellaneous" (rows 144 to 183) is the board's; the debug output position
// ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kOrvalinInfoTree = joinRows<kInfoTreeRowCount>({
    kRowsBeforeTrigger,
    area_trigger::treeRows<kLayout.cameras>(15, {.yesNo = kYesNo,
                                .onOff = kOnOff,
                                .apply = kApply,
                                .triggerInputSource = kTriggerInputSource,
                                .polarity = kPolarity,
                                .busyFlag = kBusyFlag,
                                .outputSource = kOutputSource,
                                .pulseGenerator = kPulseGenerator,
                                .areaTriggerMode = kAreaTriggerMode,
                                .triggerState = kTriggerState,
                                .areaTriggerModeWithSynchronization = kAreaTriggerModeWithSynchronization}),
    kRowsAfterTrigger,
    miscellaneousRows(144, {kYesNo, kOnOff, kApply, kDebugWriteFlag, kPoCLState}, {8, 16384, 4, 65535}),
});

static_assert(infoTreeIsConsistent(kOrvalinInfoTree, kEnumTableCount));

namespace {

// Categories and value nodes that `process` receives.
constexpr std::size_t rowsOf(int process, bool categories) {
    std::size_t count = 0;
    for (const InfoTreeRow& row : kOrvalinInfoTree) {
        const bool isCategory = row.kind == InfoRowKind::Category;
        const bool reaches = row.process == kEveryProcess || row.process == process;
        if (reaches && isCategory == categories) ++count;
    }
    return count;
}
static_assert(rowsOf(0, true) == 31 && rowsOf(1, true) == 31);
static_assert(rowsOf(0, false) == 152 && rowsOf(1, false) == 152);

}  // namespace

}  // namespace velk::orvalin
