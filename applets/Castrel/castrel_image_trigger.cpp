// Castrel's handlers of the image trigger, flash and software trigger.
#include <cstdint>

#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "image_trigger.h"
#include "simple_parameters.h"

namespace velk::castrel {

// The Y window of each camera, also reached by the height and Y offset
// setters of the geometry.
extern const applets::ImageWindowConfig kImageWindow;
constexpr applets::ImageWindowConfig kImageWindow{
    .heightId = 200,          // FG_HEIGHT
    .yOffsetId = 400,         // FG_YOFFSET
    .modeId = 8104,           // FG_IMGTRIGGERMODE
    .asyncHeightId = 110067,  // FG_IMGTRIGGER_ASYNC_HEIGHT
    .modes = applets::kLineImageTriggerModes,
    .unlimitedLength = 0x1000000,
    .yOffset = twin("Device1_Process0_Trigger_Trigger_YOffset", "Device1_Process1_Trigger_Trigger_YOffset"),
    .yLength = twin("Device1_Process0_Trigger_Trigger_YLength", "Device1_Process1_Trigger_Trigger_YLength"),
    .imageHeight = twin("Device1_Process0_ImageHeight_ImageHeight", "Device1_Process1_ImageHeight_ImageHeight"),
};

namespace {

using applets::EnumToCq;
using applets::RangeToCq;

constexpr const applets::EnumTable* table(std::uint16_t which) { return &kCastrelEnumTables[which]; }

constexpr std::int32_t kSource = 8113;
constexpr std::int32_t kInputPolarity = 8116;
constexpr std::int32_t kGateDelay = 8118;
constexpr std::int32_t kDebouncing = 110064;
constexpr std::int32_t kTriggerInputIds[] = {kSource, kInputPolarity, kGateDelay, kDebouncing};

constexpr applets::ImageTriggerModeConfig kModeConfig{
    .window = &kImageWindow,
    .cameraFvalMode = twin("Device1_Process0_Camera_FvalMode", "Device1_Process1_Camera_FvalMode"),
    .fvalSelectSource = twin("Device1_Process0_Trigger_CameraFVALMode_SelectSource",
                             "Device1_Process1_Trigger_CameraFVALMode_SelectSource"),
    .triggerMode =
        twin("Device1_Process0_Trigger_Trigger_ImgTriggerMode", "Device1_Process1_Trigger_Trigger_ImgTriggerMode"),
    .maxGatedHeight =
        twin("Device1_Process0_Trigger_Trigger_MaxGatedHeight", "Device1_Process1_Trigger_Trigger_MaxGatedHeight"),
    .inputIds = kTriggerInputIds,
};

// The general-purpose and front inputs select 0 to 11 with source code 2
// (the software trigger, last in the table, is not one of them); the
// software trigger is code 4.
constexpr applets::LineInputSource kTriggerSource{{
    .id = kSource,
    .inputs = table(enum_table::kImageTriggerSource),
    .sourceCode = 2,
    .source = twin("Device1_Process0_Trigger_Trigger_ImgTrgInSource", "Device1_Process1_Trigger_Trigger_ImgTrgInSource"),
    .select = twin("Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select",
                   "Device1_Process1_Trigger_InputSignal_ImgTrgInSource_Input_Select"),
    .softwareSource = -1,
    .softwareCode = 4,
}};

constexpr applets::ImageTriggerMode kMode{&kModeConfig};
constexpr applets::AsyncImageHeight kAsyncHeight{&kImageWindow};
constexpr EnumToCq kTriggerOn{
    8106, table(enum_table::kOnOff),
    twin("Device1_Process0_Trigger_Trigger_ImgTriggerEnable", "Device1_Process1_Trigger_Trigger_ImgTriggerEnable")};
constexpr EnumToCq kPolarity{
    kInputPolarity, table(enum_table::kTriggerInputPolarity),
    twin("Device1_Process0_Trigger_Trigger_ImgTrgInPolarity", "Device1_Process1_Trigger_Trigger_ImgTrgInPolarity")};
constexpr RangeToCq kGateDelayLines{
    kGateDelay, 0, 65535,
    twin("Device1_Process0_Trigger_Trigger_ImgTrgDelay", "Device1_Process1_Trigger_Trigger_ImgTrgDelay")};
constexpr applets::RealRangeToCq kDebouncingTime{kDebouncing, 0.008, 30.0,
                                                 twin("Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime",
                                                      "Device1_Process1_Trigger_Trigger_ImgTrgDebouncingTime")};
constexpr applets::CqReading32 kBusy{
    twin("Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", "Device1_Process1_Trigger_Trigger_ImgTrgIsBusy")};
constexpr EnumToCq kFlashOn{
    8600, table(enum_table::kOnOff),
    twin("Device1_Process0_Trigger_Trigger_FlashEnable", "Device1_Process1_Trigger_Trigger_FlashEnable")};
constexpr applets::EnumToCq kFlashPolarity{
    24060, table(enum_table::kOutputPolarity),
    twin("Device1_Process0_Trigger_Trigger_FlashPolarity", "Device1_Process1_Trigger_Trigger_FlashPolarity"),
    applets::Written::Inverted};
constexpr RangeToCq kFlashDelay{
    8700, 0, 65535, twin("Device1_Process0_Trigger_Trigger_FlashDelay", "Device1_Process1_Trigger_Trigger_FlashDelay")};
// Every pulse request writes 1 again; nothing waits for the trigger.
constexpr EnumToCq kSoftwarePulse{
    8800, table(enum_table::kApply),
    twin("Device1_Process0_Trigger_Trigger_SoftwareTrgPulse", "Device1_Process1_Trigger_Trigger_SoftwareTrgPulse")};
constexpr EnumToCq kSoftwareLevel{
    8801, table(enum_table::kOutputPolarity),
    twin("Device1_Process0_Trigger_Trigger_SoftwareTrgInput", "Device1_Process1_Trigger_Trigger_SoftwareTrgInput")};

constexpr applets::HandlerBinding kImageTrigger[] = {
    {8104, &kMode},
    {8106, &kTriggerOn},
    {kSource, &kTriggerSource},
    {kInputPolarity, &kPolarity},
    {kGateDelay, &kGateDelayLines},
    {kDebouncing, &kDebouncingTime},
    {110067, &kAsyncHeight},
    {110066, &kBusy},
    {8600, &kFlashOn},
    {24060, &kFlashPolarity},
    {8700, &kFlashDelay},
    {8800, &kSoftwarePulse},
    {8801, &kSoftwareLevel},
};

}  // namespace

applets::HandlerSet imageTriggerHandlers() { return kImageTrigger; }

}  // namespace velk::castrel
