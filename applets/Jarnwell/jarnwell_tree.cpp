// Jarnwell's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "jarnwell_tree.h"

#include <array>

#include "line_scan_rows.h"
#include "sdk_ids.h"
#include "shared_tree_rows.h"

namespace velk::jarnwell {

using namespace applets;
using namespace enum_table;

namespace {

constexpr InfoTreeRow kRowsBeforeDigitalIo[] = {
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
};

constexpr InfoTreeRow kRowsAfterImageSelector[] = {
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

// The digital I/O to the image selector (rows 15 to 113) are the line-scan
// applets', over the signals of one camera. "Miscellaneous" (rows 149 to 188)
// is the board's; the debug output position ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kJarnwellInfoTree = joinRows<kInfoTreeRowCount>({
    kRowsBeforeDigitalIo,
    line_scan::triggerAndIoTreeRows(15, {.apply = kApply,
                                         .busyFlag = kBusyFlag,
                                         .eventAndAnalyzerSource = kEventAndAnalyzerSource,
                                         .imageTriggerMode = kImageTriggerMode,
                                         .imageTriggerSource = kImageTriggerSource,
                                         .leadingSignal = kLeadingSignal,
                                         .lineTriggerMode = kLineTriggerMode,
                                         .onOff = kOnOff,
                                         .outputPolarity = kOutputPolarity,
                                         .outputSignalSource = kOutputSignalSource,
                                         .shaftEncoderFilter = kShaftEncoderFilter,
                                         .triggerInputPolarity = kTriggerInputPolarity,
                                         .triggerInputSource = kTriggerInputSource}),
    kRowsAfterImageSelector,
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
