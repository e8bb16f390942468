// Castrel's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
// Both camera processes get the same catalogue.
#include "castrel_tree.h"

#include <array>

#include "sdk_ids.h"
#include "line_scan_rows.h"
#include "shared_tree_rows.h"

namespace velk::castrel {

using namespace applets;
using namespace enum_table;

namespace {

constexpr InfoTreeRow kRowsBeforeDigitalIo[] = {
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
};

constexpr InfoTreeRow kRowsAfterMiscellaneous[] = {
    categoryRow(-1, "Legacy Parameter"),  // 189: Legacy Parameter
    enumRow(189, "CC 1", "FG_CCSEL0", sdk::FG_CCSEL0, kLegacyCCSelect, 7, 1, ""),
    enumRow(189, "CC 2", "FG_CCSEL1", sdk::FG_CCSEL1, kLegacyCCSelect, 7, 1, ""),
    enumRow(189, "CC 3", "FG_CCSEL2", sdk::FG_CCSEL2, kLegacyCCSelect, 7, 1, ""),
    enumRow(189, "CC 4", "FG_CCSEL3", sdk::FG_CCSEL3, kLegacyCCSelect, 7, 1, ""),
};

}  // namespace

// The digital I/O to the image selector (rows 14 to 112) are the line-scan
// pair's, the image path after it (rows 113 to 148) a gray one.
// "Miscellaneous" (rows 149 to 188) is the board's; the debug output position
// ranges over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kCastrelInfoTree = joinRows<kInfoTreeRowCount>({
    kRowsBeforeDigitalIo,
    line_scan::triggerAndIoTreeRows(14, {.apply = kApply,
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
    grayImagePathRows(113, {kLUTImplementation, kOnOff, kLUTType, kOutputFormat, kBitAlignment, kImageSource,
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
