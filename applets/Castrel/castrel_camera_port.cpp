// Castrel's handlers of the camera port, image selector, camera status and output format.
#include <cstdint>

#include "board_status.h"
#include "camera_port.h"
#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "simple_parameters.h"

namespace velk::castrel {

namespace {

// The gray formats of the output stage and their pixel widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{3, 8}, {21, 10}, {22, 12}, {1, 16}};

constexpr applets::ImageSelectorConfig kImageSelector{
    25110,
    25111,
    256,
    255,
    twin("Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
         "Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"),
    twin("Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
         "Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number"),
};

// Right-aligned output keeps up to 16 bits; each camera's converters are
// switched on its own DMA index.
constexpr applets::OutputFormatConfig kOutputFormat{
    700,
    4010,
    200396,
    kOutputFormats,
    16,
    twin("Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
         "Device1_Process1_OutputFormat_DynamicShift_Shift_Value"),
    twin("Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
         "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource"),
    false,
};

constexpr applets::Twin kOverflow =
    twin("Device1_Process0_Overflow_OverflowOccurred", "Device1_Process1_Overflow_OverflowOccurred");

// Each camera's image buffer has one memory.
constexpr applets::CameraStatusConfig kCameraStatus{
    kOverflow,
    twin("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", "Device1_Process1_Buffer_0_DRAM_A_0_FillLevel"),
    applets::Twin{{applets::kNoSlot, applets::kNoSlot}},
    2050,
    30099,  // FG_CAMERASIMULATOR_ENABLE
};

constexpr applets::LibraryRange kTimeout{600, 600, 2, 2147483646};
constexpr applets::EnumToCq kUseDval{5025, &kCastrelEnumTables[enum_table::kYesNo],
                                     twin("Device1_Process0_Camera_DvalMode", "Device1_Process1_Camera_DvalMode")};
constexpr applets::RangeToCq kCoreReset{
    11012, 0, 1,
    twin("Device1_Process0_Camera_CameraLinkCoreReset", "Device1_Process1_Camera_CameraLinkCoreReset")};
constexpr applets::CqReading32 kPixelClock{
    twin("Device1_Process0_Camera_PixelClock", "Device1_Process1_Camera_PixelClock")};
constexpr applets::ImageSelectPeriod kImageSelectPeriod{kImageSelector};
constexpr applets::ImageSelectPhase kImageSelect{kImageSelector};
constexpr applets::OutputFormat kFormat{kOutputFormat};
constexpr applets::BitAlignment kBitAlignment{kOutputFormat};
constexpr applets::CustomBitShiftRight kCustomBitShiftRight{kOutputFormat};
constexpr applets::ConstantInt32 kPixelDepth{16};
constexpr applets::FillLevel kFillLevel{kCameraStatus};
constexpr applets::CqReading32 kOverflowReading{kOverflow};
constexpr applets::CameraStatus kCamStatus{kCameraStatus};
constexpr applets::CameraStatusExtended kCamStatusExtended{kCameraStatus};
constexpr applets::LibraryReading32 kDmaStatus{24092};

constexpr applets::HandlerBinding kCameraPort[] = {
    {600, &kTimeout},
    {5025, &kUseDval},
    {11012, &kCoreReset},
    {11013, &kPixelClock},
    {25110, &kImageSelectPeriod},
    {25111, &kImageSelect},
    {700, &kFormat},
    {4010, &kBitAlignment},
    {200396, &kCustomBitShiftRight},
    {4000, &kPixelDepth},
    {110086, &kFillLevel},
    {110087, &kOverflowReading},
    {2000, &kCamStatus},
    {2050, &kCamStatusExtended},
    {24092, &kDmaStatus},
};

}  // namespace

applets::HandlerSet cameraPortHandlers() { return kCameraPort; }

}  // namespace velk::castrel
