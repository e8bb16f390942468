// Orvalin's handlers of the camera simulator: four pixels per 8 ns tick, a
// pacing sequence of 2000 ticks, lines and frames of up to 65536 with gaps.
#include <cstdint>

#include "camera_simulator.h"
#include "orvalin_handlers.h"
#include "orvalin_tree.h"
#include "simple_parameters.h"

namespace velk::orvalin {

namespace {

using applets::CamSimEncodedEnum;
using applets::CamSimGeometry;
using applets::CamSimPacing;
using applets::CamSimRate;
using applets::CamSimSpeedMode;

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

constexpr applets::CameraSimulatorConfig kSimulator{
    .ids = {kEnable, kWidth, kLineGap, kHeight, kFrameGap, kPattern, kPatternOffset, kRoll, kSelectMode,
            kPixelFrequency, kLineRate, kFrameRate, kTriggerMode},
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
    .sources = &kOrvalinEnumTables[enum_table::kImageSource],
    .patterns = &kOrvalinEnumTables[enum_table::kSimulatorPattern],
    .rolls = &kOrvalinEnumTables[enum_table::kOnOff],
    .speedModes = &kOrvalinEnumTables[enum_table::kSimulatorSpeedMode],
    .triggerModes = &kOrvalinEnumTables[enum_table::kSimulatorTriggerMode],
    .pixelsPerClock = 4,
    .tickSeconds = 0.000000008,
    .patternTicks = 2000,
    .maxLength = 65536,
    .maxPatternOffset = 255,
    .maxRequestedPixelFrequency = 4000.0,
    .minRate = 0.1,
};

constexpr applets::EnumToCq kEnableHandler{kEnable, kSimulator.sources, kSimulator.slots.source};
constexpr applets::RangeToCq kPatternOffsetHandler{kPatternOffset, 0, kSimulator.maxPatternOffset,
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
    {kEnable, &kEnableHandler},
    {kWidth, &kWidthHandler},
    {kLineGap, &kLineGapHandler},
    {kHeight, &kHeightHandler},
    {kFrameGap, &kFrameGapHandler},
    {kPattern, &kPatternHandler},
    {kPatternOffset, &kPatternOffsetHandler},
    {kRoll, &kRollHandler},
    {kSelectMode, &kSelectModeHandler},
    {kPixelFrequency, &kPixelFrequencyHandler},
    {kLineRate, &kLineRateHandler},
    {kFrameRate, &kFrameRateHandler},
    {kTriggerMode, &kTriggerModeHandler},
    {kActive, &kActiveHandler},
    {kPassive, &kPassiveHandler},
};

}  // namespace

applets::HandlerSet cameraSimulatorHandlers() { return kHandlers; }

double computeConfigValue(applets::AppletBase& applet, int process, std::int32_t id) {
    const std::int32_t mode = applets::shadowInt32(applet, process, kSelectMode);
    switch (id) {
        case kPixelFrequency: return applets::computeCamSimPixelFrequency(kSimulator, applet, process, mode);
        case kLineRate: return applets::computeCamSimLineRate(kSimulator, applet, process, mode);
        case kFrameRate: return applets::computeCamSimFrameRate(kSimulator, applet, process, mode);
        default: throw std::int32_t{ErrNotSupported};
    }
}

}  // namespace velk::orvalin
