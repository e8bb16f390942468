// Brenmoor's parameter-info catalogue, in the order of the adds: each
// category, then its sub-categories with everything below them, then its own
// nodes. The numbers of the category rows are the parents of the rows below.
#include "brenmoor_tree.h"

#include <array>

#include "area_trigger_tables.h"
#include "brenmoor_layout.h"
#include "sdk_ids.h"
#include "shared_tree_rows.h"

namespace velk::brenmoor {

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
    uint32Row(5, "Sensor Height", "FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, 1, 65535, 1, 3, 2, "pixel"),
    enumRow(5, "Vantage Point", "FG_VANTAGEPOINT", sdk::FG_VANTAGEPOINT, kVantagePoint, 3, 1, ""),
    categoryRow(-1, "ROI"),  // 10: ROI
    uint32Row(10, "Width", "FG_WIDTH", sdk::FG_WIDTH, 8, 16384, 4, 3, 2, "pixel"),
    uint32Row(10, "Height", "FG_HEIGHT", sdk::FG_HEIGHT, 1, 65535, 1, 3, 2, "pixel"),
    uint32Row(10, "XOffset", "FG_XOFFSET", sdk::FG_XOFFSET, 0, 16376, 4, 3, 2, "pixel"),
    uint32Row(10, "YOffset", "FG_YOFFSET", sdk::FG_YOFFSET, 0, 65534, 1, 3, 2, "pixel"),
};

constexpr InfoTreeRow kRowsBeforeLookupTable[] = {
    categoryRow(-1, "Overflow"),  // 95: Overflow
    uint32Row(95, "Buffer fill level", "FG_FILLLEVEL", sdk::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
    uint32Row(95, "Buffer overflow", "FG_OVERFLOW", sdk::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
    categoryRow(-1, "Image Selector"),  // 98: Image Selector
    uint32Row(98, "Image select period", "FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
    uint32Row(98, "Image select", "FG_IMG_SELECT", sdk::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
};

}  // namespace

// "Trigger" (rows 15 to 94) is the area trigger module's, the image path
// after the image selector (rows 101 to 136) a gray one; "Miscellaneous" (rows 137 to 176) is the
// board's, the debug output position ranging over the camera's image.
constexpr std::array<InfoTreeRow, kInfoTreeRowCount> kBrenmoorInfoTree = joinRows<kInfoTreeRowCount>({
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
    kRowsBeforeLookupTable,
    grayImagePathRows(101, {kLUTImplementation, kOnOff, kLUTType, kOutputFormat, kBitAlignment, kImageSource,
                            kSimulatorPattern, kSimulatorSpeedMode, kSimulatorTriggerMode},
                      {4096, 65535}),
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
