// Orvalin's handlers of the camera port, output format and camera status.
#include <cstdint>

#include "board_status.h"
#include "camera_port.h"
#include "orvalin_handlers.h"
#include "orvalin_tree.h"
#include "simple_parameters.h"

namespace velk::orvalin {

namespace {

// A Camera Link base camera of one, two or three taps; the camera input
// takes the position of the type in this table as its base mode.
constexpr applets::CameraTypeRow kCameraTypes[] = {
    {8, 0, 8},   {10, 1, 10},  {12, 2, 12},  {14, 3, 14}, {16, 4, 16},
    {108, 5, 8}, {110, 6, 10}, {112, 7, 12}, {120, 8, 8},
};

// The colour formats of the output stage and their component widths.
constexpr applets::OutputFormatRow kOutputFormats[] = {{2, 8}, {5, 10}, {7, 12}, {6, 16}};

constexpr applets::CameraTypeConfig kCameraTypeConfig{
    11011,
    kCameraTypes,
    twin("Device1_Process0_Camera_BaseMode", "Device1_Process1_Camera_BaseMode"),
    &updateSensorSizeMaxima,
};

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

// Both cameras' converters are switched on DMA index 0.
constexpr applets::OutputFormatConfig kOutputFormat{
    700,
    4010,
    200396,
    kOutputFormats,
    12,
    twin("Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
         "Device1_Process1_OutputFormat_DynamicShift_Shift_Value"),
    twin("Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
         "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource"),
    true,
};

constexpr applets::Twin kOverflow =
    twin("Device1_Process0_Overflow_OverflowOccurred", "Device1_Process1_Overflow_OverflowOccurred");

constexpr applets::CameraStatusConfig kCameraStatus{
    kOverflow,
    twin("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", "Device1_Process1_Buffer_0_DRAM_A_0_FillLevel"),
    twin("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
         "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel"),
    2050,
    30099,  // FG_CAMERASIMULATOR_ENABLE
};

constexpr applets::LibraryRange kTimeout{600, 600, 2, 2147483646};
constexpr applets::CameraLinkCameraType kCameraType{kCameraTypeConfig};
constexpr applets::EnumToCq kUseDval{5025, &kOrvalinEnumTables[enum_table::kYesNo],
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
constexpr applets::ConstantInt32 kPixelDepth{12};
constexpr applets::FillLevel kFillLevel{kCameraStatus};
constexpr applets::CqReading32 kOverflowReading{kOverflow};
constexpr applets::CameraStatus kCamStatus{kCameraStatus};
constexpr applets::CameraStatusExtended kCamStatusExtended{kCameraStatus};
constexpr applets::LibraryReading32 kDmaStatus{24092};

constexpr applets::HandlerBinding kCameraPort[] = {
    {600, &kTimeout},         {11011, &kCameraType},          {5025, &kUseDval},        {11012, &kCoreReset},
    {11013, &kPixelClock},    {25110, &kImageSelectPeriod},   {25111, &kImageSelect},   {700, &kFormat},
    {4010, &kBitAlignment},   {200396, &kCustomBitShiftRight}, {4000, &kPixelDepth},    {110086, &kFillLevel},
    {110087, &kOverflowReading}, {2000, &kCamStatus},         {2050, &kCamStatusExtended}, {24092, &kDmaStatus},
};

}  // namespace

std::uint32_t bitsPerPixelOfCameraType(std::uint32_t cameraType) {
    return applets::bitsPerPixelOfCameraType(kCameraTypes, cameraType);
}

applets::HandlerSet cameraPortHandlers() { return kCameraPort; }

}  // namespace velk::orvalin
