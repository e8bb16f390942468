// The line trigger of a line-scan camera: the ExSync pulses it gives the
// camera, either from the grabber's own generator at the line period or one
// per accepted pulse of the external line-trigger input (each optionally
// gated by the frame being acquired), their exposure, the delayed copy
// ExSync2, and the external input's source, polarity, debouncing, downscale
// and phase. Times are microseconds and reach the design as doubles
// unchanged. Exposure and delay stay within the line period; their
// parameter-info maxima follow the period. In the grabber-controlled modes
// the external input (and a shaft encoder fed by it) has no meaning, so
// its parameters are made read only there.
#pragma once

#include <cstdint>
#include <span>

#include "cq_access.h"
#include "info_tree.h"
#include "parameter_table.h"
#include "shaft_encoder.h"

namespace velk::applets {

// A line trigger mode: the design's code for it and whether the grabber's
// generator times the lines (which bounds the exposure by the period and
// leaves the external input unused).
struct LineTriggerModeRow {
    std::int32_t mode;
    std::uint32_t code;
    bool grabberControlled;
};

// Accepted times in microseconds, both bounds included.
struct TimeRange {
    double minimum;
    double maximum;
    constexpr bool holds(double value) const { return value >= minimum && value <= maximum; }  // false for NaN
};

struct LineTriggerConfig {
    std::int32_t modeId;
    std::int32_t periodId;
    std::int32_t exposureId;
    std::int32_t delayId;
    std::int32_t debouncingId;
    // The modes, in the order the setter tests them.
    std::span<const LineTriggerModeRow> modes;
    // The parameters of the external input, the encoder switch last, whose
    // flags the mode sets, in that order.
    std::span<const std::int32_t> externalInputIds;
    // The encoder whose dependents follow the mode while it is on; none when
    // the applet has no encoder.
    const ShaftEncoderConfig* encoder;
    TimeRange period;
    TimeRange exposure;  // the upper bound is the design's limit, the period's applies in grabber-controlled modes
    double minimumDelay;
    TimeRange debouncing;
    // The shared debounce prescale counts steps: `prescaleSteps` of them make
    // `prescaleMicroseconds`.
    double prescaleSteps;
    double prescaleMicroseconds;
    Twin modeCode;
    Twin periodTime;
    Twin exposureTime;
    Twin delayTime;
    Twin debouncingTime;
    Twin prescale;  // the input module's, shared by the cameras
};

// The steps of the shared prescale for a debouncing time, rounded to the nearest.
std::uint32_t debouncePrescaleCount(const LineTriggerConfig& config, double microseconds);

// The bound an exposure may reach in the process's stored mode.
double lineExposureBound(AppletBase& applet, int process, const LineTriggerConfig& config);

// Range updates of the parameter-info tree after the period or the mode
// changed; they never fail.
void updateLineExposureRange(AppletBase& applet, int process, const LineTriggerConfig& config);
void updateLineTriggerDelayRange(AppletBase& applet, int process, const LineTriggerConfig& config);

// The mode: the design's code, with the external input's flags (and the
// encoder dependents' while the encoder is on) set before it is written.
class LineTriggerMode final : public ParameterHandler {
public:
    explicit constexpr LineTriggerMode(const LineTriggerConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LineTriggerConfig* config_;
};

// One of the line trigger's times, written as a double. Which one decides
// its bounds and the range updates that follow a successful set.
class LineTriggerTime final : public ParameterHandler {
public:
    enum class Kind : std::uint8_t { Period, Exposure, Delay };
    constexpr LineTriggerTime(const LineTriggerConfig* config, Kind kind) : config_(config), kind_(kind) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id() const;
    Twin target() const;
    bool accepts(AppletBase& applet, int process, double value) const;

    const LineTriggerConfig* config_;
    Kind kind_;
};

// The debouncing time of the external input: written to the camera's own
// parameter, then as a step count to the prescale the board's inputs share,
// so the last camera set decides the shared one.
class LineTriggerDebouncing final : public ParameterHandler {
public:
    explicit constexpr LineTriggerDebouncing(const LineTriggerConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LineTriggerConfig* config_;
};

// The input a trigger signal (line trigger A, the encoder's B, the image
// trigger) takes: the signal's source code, then the input index, which is
// the value's position in the table of inputs. A source may also offer the
// software trigger, which the design takes as a source code of its own with
// input index 0.
inline constexpr std::int32_t kNoSoftwareSource = -1000;

struct LineInputSourceConfig {
    std::int32_t id;
    const EnumTable* inputs;
    std::uint32_t sourceCode;
    Twin source;
    Twin select;
    std::int32_t softwareSource = kNoSoftwareSource;
    std::uint32_t softwareCode = 0;
};

class LineInputSource final : public ParameterHandler {
public:
    explicit constexpr LineInputSource(LineInputSourceConfig config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    LineInputSourceConfig config_;
};

}  // namespace velk::applets
