// Castrel's handlers of the camera simulator, one set bound for both
// cameras: three pixels per 8 ns tick (375 MHz at most), a pacing sequence of
// 2000 ticks, lines and frames of up to 65536 with their gaps.
#include <cstdint>

#include "camera_simulator.h"
#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "simple_parameters.h"

namespace velk::castrel {

namespace {

using applets::CamSimEncodedEnum;
using applets::CamSimGeometry;
using applets::CamSimPacing;
using applets::CamSimRate;
using applets::CamSimSpeedMode;

namespace id {
constexpr std::int32_t kEnable = 30099;
constexpr std::int32_t kWidth = 30102;
constexpr std::int32_t kLineGap = 30105;
constexpr std::int32_t kHeight = 200322;
constexpr std::int32_t kFrameGap = 200325;
constexpr std::int32_t kPattern = 200326;
constexpr std::int32_t kPatternOffset = 200356;
constexpr std::int32_t kRoll = 200327;
constexpr std::int32_t kSelectMode = 200328;
constexpr std::int32_t kPixelFrequency = 30106;
constexpr std::int32_t kLineRate = 200329;
constexpr std::int32_t kFrameRate = 200352;
constexpr std::int32_t kTriggerMode = 200355;
constexpr std::int32_t kActive = 30101;
constexpr std::int32_t kPassive = 30100;
}  // namespace id

constexpr applets::CameraSimulatorConfig kSimulator{
    .ids = {id::kEnable, id::kWidth, id::kLineGap, id::kHeight, id::kFrameGap, id::kPattern, id::kPatternOffset,
            id::kRoll, id::kSelectMode, id::kPixelFrequency, id::kLineRate, id::kFrameRate, id::kTriggerMode},
    .slots =
        {
            .source = twin("Device1_Process0_CameraSimulator_Enable_SelectSource",
                           "Device1_Process1_CameraSimulator_Enable_SelectSource"),
            .patternX = twin("Device1_Process0_CameraSimulator_EnableX_Enable_Value",
                             "Device1_Process1_CameraSimulator_EnableX_Enable_Value"),
            .patternYDivisor =
                twin("Device1_Process0_CameraSimulator_Y_Divisor", "Device1_Process1_CameraSimulator_Y_Divisor"),
            .patternOffset =
                twin("Device1_Process0_CameraSimulator_Offset_Value", "Device1_Process1_CameraSimulator_Offset_Value"),
            .rollDivisor = twin("Device1_Process0_CameraSimulator_Frame_Divisor",
                                "Device1_Process1_CameraSimulator_Frame_Divisor"),
            .freeRun = twin("Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",
                            "Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select"),
            .triggerValveMode = twin("Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",
                                     "Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode"),
            .pixelClockMode = twin("Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
                                   "Device1_Process1_CameraSimulator_ControlPixelClock_Mode"),
            .lineLength = twin("Device1_Process0_CameraSimulator_Size_ImageWidth",
                               "Device1_Process1_CameraSimulator_Size_ImageWidth"),
            .lineActive = twin("Device1_Process0_CameraSimulator_LineGap_Number",
                               "Device1_Process1_CameraSimulator_LineGap_Number"),
            .frameLength = twin("Device1_Process0_CameraSimulator_Size_ImageHeight",
                                "Device1_Process1_CameraSimulator_Size_ImageHeight"),
            .frameActive = twin("Device1_Process0_CameraSimulator_FrameGap_Number",
                                "Device1_Process1_CameraSimulator_FrameGap_Number"),
            .activeTicks = twin("Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",
                                "Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number"),
            .sequenceTicks = twin("Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",
                                  "Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"),
            .repeatDivisor = twin("Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
                                  "Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor"),
        },
    .sources = &kCastrelEnumTables[enum_table::kImageSource],
    .patterns = &kCastrelEnumTables[enum_table::kSimulatorPattern],
    .rolls = &kCastrelEnumTables[enum_table::kOnOff],
    .speedModes = &kCastrelEnumTables[enum_table::kSimulatorSpeedMode],
    .triggerModes = &kCastrelEnumTables[enum_table::kSimulatorTriggerMode],
    .pixelsPerClock = 3,
    .tickSeconds = 0.000000008,
    .patternTicks = 2000,
    .maxLength = 65536,
    .maxPatternOffset = 255,
    .maxRequestedPixelFrequency = 4000.0,
    .minRate = 0.1,
};

constexpr applets::EnumToCq kEnableHandler{id::kEnable, kSimulator.sources, kSimulator.slots.source};
constexpr applets::RangeToCq kPatternOffsetHandler{id::kPatternOffset, 0, kSimulator.maxPatternOffset,
                                                   kSimulator.slots.patternOffset};
constexpr CamSimEncodedEnum kPatternHandler{kSimulator, CamSimEncodedEnum::Kind::Pattern};
constexpr CamSimEncodedEnum kRollHandler{kSimulator, CamSimEncodedEnum::Kind::Roll};
constexpr CamSimEncodedEnum kTriggerModeHandler{kSimulator, CamSimEncodedEnum::Kind::TriggerMode};
constexpr CamSimGeometry kWidthHandler{kSimulator, CamSimGeometry::Kind::Width};
constexpr CamSimGeometry kLineGapHandler{kSimulator, CamSimGeometry::Kind::LineGap};
constexpr CamSimGeometry kHeightHandler{kSimulator, CamSimGeometry::Kind::Height};
constexpr CamSimGeometry kFrameGapHandler{kSimulator, CamSimGeometry::Kind::FrameGap};
constexpr CamSimRate kPixelFrequencyHandler{kSimulator, CamSimRate::Kind::PixelFrequency};
constexpr CamSimRate kLineRateHandler{kSimulator, CamSimRate::Kind::LineRate};
constexpr CamSimRate kFrameRateHandler{kSimulator, CamSimRate::Kind::FrameRate};
constexpr CamSimSpeedMode kSelectModeHandler{kSimulator};
constexpr CamSimPacing kActiveHandler{kSimulator, false};
constexpr CamSimPacing kPassiveHandler{kSimulator, true};

constexpr applets::HandlerBinding kHandlers[] = {
    {id::kEnable, &kEnableHandler},
    {id::kWidth, &kWidthHandler},
    {id::kLineGap, &kLineGapHandler},
    {id::kHeight, &kHeightHandler},
    {id::kFrameGap, &kFrameGapHandler},
    {id::kPattern, &kPatternHandler},
    {id::kPatternOffset, &kPatternOffsetHandler},
    {id::kRoll, &kRollHandler},
    {id::kSelectMode, &kSelectModeHandler},
    {id::kPixelFrequency, &kPixelFrequencyHandler},
    {id::kLineRate, &kLineRateHandler},
    {id::kFrameRate, &kFrameRateHandler},
    {id::kTriggerMode, &kTriggerModeHandler},
    {id::kActive, &kActiveHandler},
    {id::kPassive, &kPassiveHandler},
};

}  // namespace

applets::HandlerSet cameraSimulatorHandlers() { return kHandlers; }

// A configuration file keeps the rates the simulator runs at in its speed mode.
double computeConfigValue(applets::AppletBase& applet, int process, std::int32_t sdkId) {
    const std::int32_t mode = applets::shadowInt32(applet, process, id::kSelectMode);
    switch (sdkId) {
        case id::kPixelFrequency: return applets::computeCamSimPixelFrequency(kSimulator, applet, process, mode);
        case id::kLineRate: return applets::computeCamSimLineRate(kSimulator, applet, process, mode);
        case id::kFrameRate: return applets::computeCamSimFrameRate(kSimulator, applet, process, mode);
        default: throw std::int32_t{ErrNotSupported};
    }
}

}  // namespace velk::castrel
