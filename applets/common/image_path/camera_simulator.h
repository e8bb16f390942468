// The camera simulator of a camera process (area or line scan): a frame
// generator that can take the camera's place as the image source. Its
// geometry (width, height, a gap after each line and after each frame), its
// test pattern and its trigger valve are written to the design; its pace is
// set in one of three speed modes (pixel frequency, line rate, frame rate),
// and the limits that the parameter-info tree offers follow the geometry and
// the speed mode.
//
// Applets differ in how many pixels the simulator produces per clock tick
// (their constants, checked when the binding compiles); the tick and the
// length of the pacing pattern are the same in every design so far. The
// geometry in effect, the pixel clock (the highest pixel rate) and the frame
// rate in effect are kept in the process's design state.
#pragma once

#include <cstdint>

#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"

namespace velk::applets {

// Speed modes of FG_CAMERASIMULATOR_SELECT_MODE.
inline constexpr std::int32_t kCamSimPixelFrequencyMode = 0;
inline constexpr std::int32_t kCamSimLineRateMode = 1;
inline constexpr std::int32_t kCamSimFrameRateMode = 2;

// The geometry the simulator's words hold, its pixel clock and the frame or
// line rate last asked for, from the design start on.
struct CameraSimulatorState {
    std::int32_t appliedWidth = 0;
    std::int32_t appliedLineGap = 0;
    std::int32_t appliedHeight = 0;
    std::int32_t appliedFrameGap = 0;
    double pixelClockHz = 0.0;
    double requestedRate = 0.0;

    static CameraSimulatorState startOf(const AppletTables& tables) {
        const DesignStart& start = tables.designStart;
        return {start.camSimWidth,        start.camSimLineGap,      start.camSimHeight,
                start.camSimFrameGap,     start.camSimPixelClockHz, start.camSimRequestedRate};
    }
};

// The SDK ids of the simulator's parameters (one set for every process).
struct CameraSimulatorIds {
    std::int32_t enable;
    std::int32_t width;
    std::int32_t lineGap;
    std::int32_t height;
    std::int32_t frameGap;
    std::int32_t pattern;
    std::int32_t patternOffset;
    std::int32_t roll;
    std::int32_t selectMode;
    std::int32_t pixelFrequency;
    std::int32_t lineRate;
    std::int32_t frameRate;
    std::int32_t triggerMode;
};

// The simulator's CQ parameters.
struct CameraSimulatorSlots {
    PerCamera source;           // 0 camera, 1 simulator
    PerCamera patternX;         // 1 when the pattern runs along the line
    PerCamera patternYDivisor;  // 1: the pattern changes every pixel of a column, 256: every 256 lines
    PerCamera patternOffset;
    PerCamera rollDivisor;       // 256: the pattern moves from frame to frame, 1: it stands
    PerCamera freeRun;           // 1 free run, 0 released by trigger pulses
    PerCamera triggerValveMode;  // 2 a pulse releases a frame, 1 a line
    PerCamera pixelClockMode;    // 0 paced by the pixel pattern, 1 by the line period
    PerCamera lineLength;        // words of a line and its gap
    PerCamera lineActive;        // words of a line without its gap
    PerCamera frameLength;       // lines of a frame and its gap
    PerCamera frameActive;       // lines of a frame without its gap
    PerCamera activeTicks;       // ticks of the pacing sequence that carry a word
    PerCamera sequenceTicks;     // ticks of the pacing sequence (or of a line)
    PerCamera repeatDivisor;     // sequence ticks per active tick
};

struct CameraSimulatorConfig {
    CameraSimulatorIds ids;
    CameraSimulatorSlots slots;
    const EnumTable* sources;
    const EnumTable* patterns;
    const EnumTable* rolls;
    const EnumTable* speedModes;
    const EnumTable* triggerModes;
    // Pixels produced per tick at most; widths and line gaps are kept in
    // words of this many pixels, and each line costs one word of overhead.
    std::uint32_t pixelsPerClock;
    // The rest is the same in every applet's design so far.
    double tickSeconds = 0.000000008;
    // Ticks of the pacing sequence in pixel-frequency mode.
    std::uint32_t patternTicks = 2000;
    // Largest line (width plus gap, pixels) and frame (height plus gap, lines).
    std::uint32_t maxLength = 65536;
    std::uint32_t maxPatternOffset = 255;
    // The range a requested pixel frequency (MHz) and rate (Hz) is tested against.
    double maxRequestedPixelFrequency = 4000.0;
    double minRate = 0.1;
};

// The geometry writers: a line of width w and gap g (both rounded up to
// whole words), a frame of height h and gap f. A line or frame longer than
// the simulator's maximum, or without pixels, is refused with -6000;
// otherwise the values are kept as the geometry in effect and written.
void writeCamSimLineGeometry(const CameraSimulatorConfig& config, AppletBase& applet, int process, std::uint32_t w,
                             std::uint32_t g);
void writeCamSimFrameGeometry(const CameraSimulatorConfig& config, AppletBase& applet, int process, std::uint32_t h,
                              std::uint32_t f);

// The rates the simulator runs at, as they follow from the design and the
// geometry in effect for a speed mode: MHz, lines and frames per second.
// The pixel frequency answers the highest rate for any mode but 0 (callers
// may pass a limit flag); a mode outside the three throws -2075 (line and
// frame rate).
double computeCamSimPixelFrequency(const CameraSimulatorConfig& config, AppletBase& applet, int process,
                                   std::int32_t mode);
double computeCamSimLineRate(const CameraSimulatorConfig& config, AppletBase& applet, int process, std::int32_t mode);

// The gaps last written to the design, whatever the speed mode (whose
// getters answer 0 for a gap that does not count in it).
std::uint32_t camSimLineGapInEffect(AppletBase& applet, int process);
std::uint32_t camSimFrameGapInEffect(AppletBase& applet, int process);
double computeCamSimFrameRate(const CameraSimulatorConfig& config, AppletBase& applet, int process, std::int32_t mode);

// Pattern, roll and trigger mode: an enumeration value translated into the
// pattern generator's or the trigger valve's settings.
class CamSimEncodedEnum final : public ParameterHandler {
public:
    enum class Kind : std::uint8_t { Pattern, Roll, TriggerMode };
    constexpr CamSimEncodedEnum(const CameraSimulatorConfig& config, Kind kind) : config_(config), kind_(kind) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const CameraSimulatorConfig& config_;
    Kind kind_;
};

// Width, line gap, height and frame gap, limited by the geometry and the
// speed mode.
class CamSimGeometry final : public ParameterHandler {
public:
    enum class Kind : std::uint8_t { Width, LineGap, Height, FrameGap };
    constexpr CamSimGeometry(const CameraSimulatorConfig& config, Kind kind) : config_(config), kind_(kind) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const CameraSimulatorConfig& config_;
    Kind kind_;
};

// Pixel frequency, line rate and frame rate: each sets the pace whatever
// the speed mode; the getters answer the rate in effect in the speed mode.
class CamSimRate final : public ParameterHandler {
public:
    enum class Kind : std::uint8_t { PixelFrequency, LineRate, FrameRate };
    constexpr CamSimRate(const CameraSimulatorConfig& config, Kind kind) : config_(config), kind_(kind) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const CameraSimulatorConfig& config_;
    Kind kind_;
};

// The speed mode: which rate the user controls, and which gaps count.
class CamSimSpeedMode final : public ParameterHandler {
public:
    explicit constexpr CamSimSpeedMode(const CameraSimulatorConfig& config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const CameraSimulatorConfig& config_;
};

// The ticks of the pacing sequence that carry a word, or those that carry
// none; only the pixel-frequency mode paces by the sequence, the other
// modes answer without storing anything.
class CamSimPacing final : public ParameterHandler {
public:
    constexpr CamSimPacing(const CameraSimulatorConfig& config, bool passive) : config_(config), passive_(passive) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const CameraSimulatorConfig& config_;
    bool passive_;
};

// The simulator's SDK ids, the same in every applet.
inline constexpr CameraSimulatorIds kCameraSimulatorIds{
    .enable = sdk::FG_CAMERASIMULATOR_ENABLE,
    .width = sdk::FG_CAMERASIMULATOR_WIDTH,
    .lineGap = sdk::FG_CAMERASIMULATOR_LINE_GAP,
    .height = sdk::FG_CAMERASIMULATOR_HEIGHT,
    .frameGap = sdk::FG_CAMERASIMULATOR_FRAME_GAP,
    .pattern = sdk::FG_CAMERASIMULATOR_PATTERN,
    .patternOffset = sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET,
    .roll = sdk::FG_CAMERASIMULATOR_ROLL,
    .selectMode = sdk::FG_CAMERASIMULATOR_SELECT_MODE,
    .pixelFrequency = sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
    .lineRate = sdk::FG_CAMERASIMULATOR_LINERATE,
    .frameRate = sdk::FG_CAMERASIMULATOR_FRAMERATE,
    .triggerMode = sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
};

// What an applet's simulator has of its own: the enumeration tables it
// offers and how many pixels it produces per tick.
struct CameraSimulatorConstants {
    const EnumTable* sources;
    const EnumTable* patterns;
    const EnumTable* rolls;
    const EnumTable* speedModes;
    const EnumTable* triggerModes;
    std::uint32_t pixelsPerClock;  // 1, 2, 3, 4 or 8
};

// Simulators run at 1, 2, 3, 4 or 8 pixels per tick; the geometry and the
// rates divide by it.
constexpr bool isSimulatorPixelsPerClock(std::uint32_t pixels) {
    return pixels == 1 || pixels == 2 || pixels == 3 || pixels == 4 || pixels == 8;
}

// The simulator's CQ parameters of every camera of the layout.
constexpr CameraSimulatorSlots cameraSimulatorSlots(const ProcessLayout& layout) {
    return {
        .source = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_Enable_SelectSource"),
        .patternX = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_EnableX_Enable_Value"),
        .patternYDivisor = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_Y_Divisor"),
        .patternOffset = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_Offset_Value"),
        .rollDivisor = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_Frame_Divisor"),
        .freeRun = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_TriggerValve_FreeRun_Select"),
        .triggerValveMode = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_TriggerValve_TriggerValve_Mode"),
        .pixelClockMode = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_ControlPixelClock_Mode"),
        .lineLength = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_Size_ImageWidth"),
        .lineActive = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_LineGap_Number"),
        .frameLength = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_Size_ImageHeight"),
        .frameActive = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_FrameGap_Number"),
        .activeTicks = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_PixelFrequency_ActivePixel_Number"),
        .sequenceTicks =
            cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"),
        .repeatDivisor = cameraSlots(layout, "Device1_Process{cam}_CameraSimulator_PixelFrequency_RepeatPat_Divisor"),
    };
}

// One applet's simulator: its handlers, one set serving every camera of the
// layout, and the rates its configuration file keeps (those the simulator
// runs at in the process's speed mode).
template <const ProcessLayout& kLayout, const CameraSimulatorConstants& kConstants>
class CameraSimulatorBinding {
    static_assert(isSimulatorPixelsPerClock(kConstants.pixelsPerClock),
                  "a camera simulator runs at 1, 2, 3, 4 or 8 pixels per clock");

public:
    static constexpr CameraSimulatorConfig kConfig{
        .ids = kCameraSimulatorIds,
        .slots = cameraSimulatorSlots(kLayout),
        .sources = kConstants.sources,
        .patterns = kConstants.patterns,
        .rolls = kConstants.rolls,
        .speedModes = kConstants.speedModes,
        .triggerModes = kConstants.triggerModes,
        .pixelsPerClock = kConstants.pixelsPerClock,
    };

private:
    static_assert(kConfig.tickSeconds > 0.0 && kConfig.patternTicks > 0 && kConfig.maxLength > 0,
                  "the simulator's tick, pacing sequence and largest line divide its rates");
    static constexpr CameraSimulatorIds kIds = kConfig.ids;
    static constexpr EnumToCq kEnable{kIds.enable, kConfig.sources, kConfig.slots.source};
    static constexpr RangeToCq kPatternOffset{kIds.patternOffset, 0, kConfig.maxPatternOffset,
                                              kConfig.slots.patternOffset};
    static constexpr CamSimEncodedEnum kPattern{kConfig, CamSimEncodedEnum::Kind::Pattern};
    static constexpr CamSimEncodedEnum kRoll{kConfig, CamSimEncodedEnum::Kind::Roll};
    static constexpr CamSimEncodedEnum kTriggerMode{kConfig, CamSimEncodedEnum::Kind::TriggerMode};
    static constexpr CamSimGeometry kWidth{kConfig, CamSimGeometry::Kind::Width};
    static constexpr CamSimGeometry kLineGap{kConfig, CamSimGeometry::Kind::LineGap};
    static constexpr CamSimGeometry kHeight{kConfig, CamSimGeometry::Kind::Height};
    static constexpr CamSimGeometry kFrameGap{kConfig, CamSimGeometry::Kind::FrameGap};
    static constexpr CamSimRate kPixelFrequency{kConfig, CamSimRate::Kind::PixelFrequency};
    static constexpr CamSimRate kLineRate{kConfig, CamSimRate::Kind::LineRate};
    static constexpr CamSimRate kFrameRate{kConfig, CamSimRate::Kind::FrameRate};
    static constexpr CamSimSpeedMode kSelectMode{kConfig};
    static constexpr CamSimPacing kActive{kConfig, false};
    static constexpr CamSimPacing kPassive{kConfig, true};

public:
    static constexpr HandlerBinding kBindings[] = {
        {kIds.enable, &kEnable},
        {kIds.width, &kWidth},
        {kIds.lineGap, &kLineGap},
        {kIds.height, &kHeight},
        {kIds.frameGap, &kFrameGap},
        {kIds.pattern, &kPattern},
        {kIds.patternOffset, &kPatternOffset},
        {kIds.roll, &kRoll},
        {kIds.selectMode, &kSelectMode},
        {kIds.pixelFrequency, &kPixelFrequency},
        {kIds.lineRate, &kLineRate},
        {kIds.frameRate, &kFrameRate},
        {kIds.triggerMode, &kTriggerMode},
        {sdk::FG_CAMERASIMULATOR_ACTIVE, &kActive},
        {sdk::FG_CAMERASIMULATOR_PASSIVE, &kPassive},
    };

    static double configValue(AppletBase& applet, int process, std::int32_t sdkId) {
        const std::int32_t mode = shadowInt32(applet, process, kIds.selectMode);
        if (sdkId == kIds.pixelFrequency) return computeCamSimPixelFrequency(kConfig, applet, process, mode);
        if (sdkId == kIds.lineRate) return computeCamSimLineRate(kConfig, applet, process, mode);
        if (sdkId == kIds.frameRate) return computeCamSimFrameRate(kConfig, applet, process, mode);
        if (sdkId == kIds.lineGap) return camSimLineGapInEffect(applet, process);
        if (sdkId == kIds.frameGap) return camSimFrameGapInEffect(applet, process);
        throw std::int32_t{ErrNotSupported};
    }
};

}  // namespace velk::applets
