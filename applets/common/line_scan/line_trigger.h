// The line trigger of a line-scan camera: the ExSync pulses it gives the
// camera, either from the grabber's own generator at the line period or one
// per accepted pulse of the external line-trigger input (each optionally
// gated by the frame being acquired), their exposure, the delayed copy
// ExSync2, and the external input's source, polarity, debouncing, downscale
// and phase. Times are microseconds and reach the design as doubles
// unchanged. Exposure and delay stay within the line period; their
// parameter-info maxima follow the period. In the grabber-controlled modes
// the external input (and a shaft encoder fed by it) has no meaning, so
// its parameters are made read only there. LineTriggerBinding binds the line
// trigger, ExSync and shaft encoder for an applet's layout and constants.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"
#include "line_scan/shaft_encoder.h"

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
    PerCamera modeCode;
    PerCamera periodTime;
    PerCamera exposureTime;
    PerCamera delayTime;
    PerCamera debouncingTime;
    PerCamera prescale;  // the input module's, shared by the cameras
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
    PerCamera target() const;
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
    PerCamera source;
    PerCamera select;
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

// The modes of the line-scan designs, in the order the setter tests them.
inline constexpr LineTriggerModeRow kLineTriggerModes[] = {
    {1, 0, true},   // GRABBER_CONTROLLED
    {2, 1, false},  // ASYNC_TRIGGER
    {6, 2, true},   // GRABBER_CONTROLLED_GATED
    {5, 3, false},  // ASYNC_GATED
};

// The external input's parameters, the encoder switch last.
inline constexpr std::int32_t kLineTriggerExternalInputIds[] = {
    sdk::FG_LINETRIGGERINSRC, sdk::FG_LINETRIGGERINPOLARITY, sdk::FG_LINETRIGGERDEBOUNCING,
    sdk::FG_LINE_DOWNSCALE,   sdk::FG_LINE_DOWNSCALEINIT,    sdk::FG_SHAFTENCODERON,
};

// What an applet's line trigger, ExSync and shaft encoder have of their own:
// the enumerations of its tree and its limits.
struct LineTriggerConstants {
    const EnumTable* onOff;
    const EnumTable* outputPolarities;  // ExSync
    const EnumTable* inputSources;      // input A and the encoder's B
    const EnumTable* inputPolarities;
    const EnumTable* encoderFilters;
    const EnumTable* leadingSignals;
    TimeRange period;
    TimeRange exposure;
    double minimumDelay;
    TimeRange debouncing;
    double prescaleSteps;
    double prescaleMicroseconds;
    std::uint32_t maxDownscale;  // also the phase's; both start at 1
    std::uint32_t maxCompensationCount;
};

// The line trigger, ExSync and shaft encoder of each camera of a layout: the
// camera's trigger module in its own process, the debounce prescale in the
// board's.
template <const ProcessLayout& kLayout, const LineTriggerConstants& kConstants>
class LineTriggerBinding {
    static constexpr ShaftEncoderConfig kEncoder =
        shaftEncoderConfig(kLayout, kConstants.onOff, kConstants.encoderFilters);
    static constexpr LineTriggerConfig kConfig{
        sdk::FG_LINETRIGGERMODE,
        sdk::FG_LINEPERIODE,
        sdk::FG_LINEEXPOSURE,
        sdk::FG_LINETRIGGERDELAY,
        sdk::FG_LINETRIGGERDEBOUNCING,
        kLineTriggerModes,
        kLineTriggerExternalInputIds,
        &kEncoder,
        kConstants.period,
        kConstants.exposure,
        kConstants.minimumDelay,
        kConstants.debouncing,
        kConstants.prescaleSteps,
        kConstants.prescaleMicroseconds,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_LineTriggerMode"),
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ExsyncPeriod"),
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ExsyncExposure"),
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_Exsync2Delay"),
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_LineTrgDebouncingTime"),
        sharedSlots(kLayout, "Device1_Process{board}_Trigger_Inputs_Debounce8_Prescale_Period"),
    };

    static constexpr LineTriggerMode kMode{&kConfig};
    static constexpr LineTriggerTime kPeriod{&kConfig, LineTriggerTime::Kind::Period};
    static constexpr LineTriggerTime kExposure{&kConfig, LineTriggerTime::Kind::Exposure};
    static constexpr LineTriggerTime kDelay{&kConfig, LineTriggerTime::Kind::Delay};
    static constexpr LineTriggerDebouncing kDebouncing{&kConfig};
    static constexpr EnumToCq kExsyncOn{sdk::FG_EXSYNCON, kConstants.onOff,
                                        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ExsyncEnable")};
    static constexpr EnumToCq kExsyncPolarity{
        sdk::FG_EXSYNCPOLARITY, kConstants.outputPolarities,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_ExsyncPolarity"), Written::Inverted};
    // Signal A is the line trigger input; the encoder's signal B has its own.
    static constexpr LineInputSource kSourceA{{
        sdk::FG_LINETRIGGERINSRC,
        kConstants.inputSources,
        0,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_LineTrgInSourceA"),
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_InputSignal_LineTrgInSourceA_Input_Select"),
    }};
    static constexpr LineInputSource kSourceB{{
        sdk::FG_SHAFTENCODERINSRC,
        kConstants.inputSources,
        1,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_LineTrgInSourceB"),
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_InputSignal_LineTrgInSourceB_Input_Select"),
    }};
    static constexpr EnumToCq kInputPolarity{
        sdk::FG_LINETRIGGERINPOLARITY, kConstants.inputPolarities,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_LineTrgInPolarity")};
    static constexpr RangeToCq kDownscale{
        sdk::FG_LINE_DOWNSCALE, 1, kConstants.maxDownscale,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_LineTrgDownscaler")};
    static constexpr RangeToCq kPhase{sdk::FG_LINE_DOWNSCALEINIT, 1, kConstants.maxDownscale,
                                      cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_LineTrgPhase")};

    static constexpr ShaftEncoderOn kEncoderOn{&kEncoder};
    static constexpr ShaftEncoderFilter kEncoderFilter{&kEncoder};
    static constexpr EnumToCq kLeading{sdk::FG_SHAFTENCODERLEADING, kConstants.leadingSignals,
                                       cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_EncoderABLead")};
    static constexpr EnumToCq kCompensation{
        sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, kConstants.onOff,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_EncoderCompensation")};
    static constexpr CompensationCount kCount{
        sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, kConstants.maxCompensationCount,
        cameraSlots(kLayout, "Device1_Process{cam}_Trigger_Trigger_EncoderCompensationCount")};

public:
    static constexpr HandlerBinding kBindings[] = {
        {sdk::FG_LINETRIGGERMODE, &kMode},
        {sdk::FG_LINEPERIODE, &kPeriod},
        {sdk::FG_LINEEXPOSURE, &kExposure},
        {sdk::FG_LINETRIGGERDELAY, &kDelay},
        {sdk::FG_EXSYNCON, &kExsyncOn},
        {sdk::FG_EXSYNCPOLARITY, &kExsyncPolarity},
        {sdk::FG_LINETRIGGERINSRC, &kSourceA},
        {sdk::FG_LINETRIGGERINPOLARITY, &kInputPolarity},
        {sdk::FG_LINETRIGGERDEBOUNCING, &kDebouncing},
        {sdk::FG_LINE_DOWNSCALE, &kDownscale},
        {sdk::FG_LINE_DOWNSCALEINIT, &kPhase},
        {sdk::FG_SHAFTENCODERON, &kEncoderOn},
        {sdk::FG_SHAFTENCODERMODE, &kEncoderFilter},
        {sdk::FG_SHAFTENCODERINSRC, &kSourceB},
        {sdk::FG_SHAFTENCODERLEADING, &kLeading},
        {sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, &kCompensation},
        {sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, &kCount},
    };
};

}  // namespace velk::applets
