// The camera simulator of a camera process (area or line scan): a frame
// generator that can take the camera's place as the image source. Its
// geometry (width, height, a gap after each line and after each frame), its
// test pattern and its trigger valve are written to the design; its pace is
// set in one of three speed modes (pixel frequency, line rate, frame rate),
// and the limits that the parameter-info tree offers follow the geometry and
// the speed mode.
//
// Applets differ in how many pixels the simulator produces per clock tick,
// the tick and the length of the pacing pattern: they are the applet's
// configuration. The geometry in effect, the pixel clock (the highest pixel
// rate) and the frame rate in effect are kept in the process's design state.
#pragma once

#include <cstdint>

#include "cq_access.h"
#include "info_tree.h"
#include "parameter_table.h"

namespace velk::applets {

// Speed modes of FG_CAMERASIMULATOR_SELECT_MODE.
inline constexpr std::int32_t kCamSimPixelFrequencyMode = 0;
inline constexpr std::int32_t kCamSimLineRateMode = 1;
inline constexpr std::int32_t kCamSimFrameRateMode = 2;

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
    Twin source;           // 0 camera, 1 simulator
    Twin patternX;         // 1 when the pattern runs along the line
    Twin patternYDivisor;  // 1: the pattern changes every pixel of a column, 256: every 256 lines
    Twin patternOffset;
    Twin rollDivisor;       // 256: the pattern moves from frame to frame, 1: it stands
    Twin freeRun;           // 1 free run, 0 released by trigger pulses
    Twin triggerValveMode;  // 2 a pulse releases a frame, 1 a line
    Twin pixelClockMode;    // 0 paced by the pixel pattern, 1 by the line period
    Twin lineLength;        // words of a line and its gap
    Twin lineActive;        // words of a line without its gap
    Twin frameLength;       // lines of a frame and its gap
    Twin frameActive;       // lines of a frame without its gap
    Twin activeTicks;       // ticks of the pacing sequence that carry a word
    Twin sequenceTicks;     // ticks of the pacing sequence (or of a line)
    Twin repeatDivisor;     // sequence ticks per active tick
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
    double tickSeconds;
    // Ticks of the pacing sequence in pixel-frequency mode.
    std::uint32_t patternTicks;
    // Largest line (width plus gap, pixels) and frame (height plus gap, lines).
    std::uint32_t maxLength;
    std::uint32_t maxPatternOffset;
    // The range a requested pixel frequency (MHz) and rate (Hz) is tested against.
    double maxRequestedPixelFrequency;
    double minRate;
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

}  // namespace velk::applets
