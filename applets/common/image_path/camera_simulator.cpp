#include "image_path/camera_simulator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace velk::applets {

namespace {

using Config = CameraSimulatorConfig;

// SDK constants of the pattern, roll and trigger-mode enumerations.
constexpr std::int32_t kHorizontal = 1;
constexpr std::int32_t kDiagonal = 3;
constexpr std::int32_t kRollOn = 1;
constexpr std::int32_t kFreeRun = 0;
constexpr std::int32_t kRisingEdgeTriggersLine = 8;

// The pattern generator's divisors: a step every pixel (line), or every 256.
constexpr std::uint32_t kStepEveryPixel = 1;
constexpr std::uint32_t kStepEvery256 = 256;

// Access flags of a parameter-info node: read and write, or read only.
constexpr std::int32_t kReadWrite = 7;
constexpr std::int32_t kReadOnly = 1;

std::uint32_t asUnsigned(std::int32_t value) { return static_cast<std::uint32_t>(value); }

std::uint32_t shadowU32(AppletBase& applet, int process, std::int32_t id) {
    return asUnsigned(shadowInt32(applet, process, id));
}

std::int32_t speedMode(const Config& config, AppletBase& applet, int process) {
    return shadowInt32(applet, process, config.ids.selectMode);
}

// The highest pixel rate of the simulator, pixels per second.
double pixelClock(AppletBase& applet, int process) { return applet.familyState<CameraSimulatorState>(process).pixelClockHz; }

// The geometry in effect. The height in every formula is the height as set
// (see height() for one a configuration file stored unchecked).
std::uint32_t effectiveWidth(AppletBase& applet, int process) {
    return asUnsigned(applet.familyState<CameraSimulatorState>(process).appliedWidth);
}
std::uint32_t effectiveLineGap(AppletBase& applet, int process) {
    return asUnsigned(applet.familyState<CameraSimulatorState>(process).appliedLineGap);
}
std::uint32_t effectiveFrameGap(AppletBase& applet, int process) {
    return asUnsigned(applet.familyState<CameraSimulatorState>(process).appliedFrameGap);
}
std::uint32_t storedHeight(const Config& config, AppletBase& applet, int process) {
    return shadowU32(applet, process, config.ids.height);
}
// A height a configuration file stored without a setter (none, or longer
// than the simulator's frame) gives no rate: the height in effect stands in
// for it until a valid one is set.
std::uint32_t height(const Config& config, AppletBase& applet, int process) {
    const std::uint32_t lines = storedHeight(config, applet, process);
    if (lines >= 1 && lines <= config.maxLength) return lines;
    return asUnsigned(applet.familyState<CameraSimulatorState>(process).appliedHeight);
}

}  // namespace

std::uint32_t camSimLineGapInEffect(AppletBase& applet, int process) { return effectiveLineGap(applet, process); }
std::uint32_t camSimFrameGapInEffect(AppletBase& applet, int process) { return effectiveFrameGap(applet, process); }

namespace {

// The gaps that count in the speed mode: the line gap in pixel-frequency
// mode only, the frame gap in every mode but frame rate.
std::uint32_t countedLineGap(const Config& config, AppletBase& applet, int process) {
    return speedMode(config, applet, process) == kCamSimPixelFrequencyMode ? effectiveLineGap(applet, process) : 0;
}
std::uint32_t countedFrameGap(const Config& config, AppletBase& applet, int process) {
    return speedMode(config, applet, process) == kCamSimFrameRateMode ? 0 : effectiveFrameGap(applet, process);
}

std::uint64_t roundUpToWord(std::uint32_t value, std::uint32_t word) {
    return (std::uint64_t{value} + word - 1) / word * word;
}

// A limit computed in double, without its fraction; what lies below zero
// (or is no number) limits to 0, what lies beyond 32 bits to the largest.
std::uint32_t truncatedLimit(double value) {
    if (!(value > 0.0)) return 0;
    if (value >= 4294967295.0) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value);
}

// A tick count for the design, rounded as the caller asked; one that a
// 32-bit field cannot hold is refused.
std::uint32_t tickCount(double value) {
    if (!(value >= 0.0 && value < 4294967296.0)) throw std::int32_t{ErrOutOfRange};
    return static_cast<std::uint32_t>(value);
}

std::uint32_t remainderOf(std::uint32_t maximum, std::uint32_t used) { return used >= maximum ? 0 : maximum - used; }

// ---- limits of the geometry, by speed mode ---------------------------------

std::uint32_t widthLimit(const Config& config, AppletBase& applet, int process) {
    const double clock = pixelClock(applet, process);
    switch (speedMode(config, applet, process)) {
        case kCamSimPixelFrequencyMode: return remainderOf(config.maxLength, effectiveLineGap(applet, process));
        case kCamSimLineRateMode:
            return std::min(config.maxLength,
                            truncatedLimit(clock / computeCamSimLineRate(config, applet, process, kCamSimLineRateMode) -
                                           config.pixelsPerClock));
        case kCamSimFrameRateMode:
            return std::min(
                config.maxLength,
                truncatedLimit(clock / (static_cast<double>(height(config, applet, process)) *
                                        computeCamSimFrameRate(config, applet, process, kCamSimFrameRateMode)) -
                               config.pixelsPerClock));
        // A mode a configuration load left outside the three paces nothing:
        // only the simulator's line length bounds the geometry.
        default: return config.maxLength;
    }
}

std::uint32_t lineGapLimit(const Config& config, AppletBase& applet, int process) {
    const std::uint32_t width = effectiveWidth(applet, process);
    switch (speedMode(config, applet, process)) {
        case kCamSimPixelFrequencyMode: return remainderOf(config.maxLength, width);
        case kCamSimLineRateMode:
            return std::min(remainderOf(config.maxLength, width),
                            truncatedLimit(pixelClock(applet, process) /
                                               computeCamSimLineRate(config, applet, process, kCamSimLineRateMode) -
                                           width - config.pixelsPerClock));
        case kCamSimFrameRateMode: return 0;
        default: return remainderOf(config.maxLength, width);
    }
}

std::uint32_t heightLimit(const Config& config, AppletBase& applet, int process) {
    switch (speedMode(config, applet, process)) {
        case kCamSimPixelFrequencyMode:
        case kCamSimLineRateMode: return remainderOf(config.maxLength, effectiveFrameGap(applet, process));
        case kCamSimFrameRateMode:
            return std::min(
                config.maxLength,
                truncatedLimit(pixelClock(applet, process) /
                               ((static_cast<double>(effectiveWidth(applet, process)) + config.pixelsPerClock) *
                                computeCamSimFrameRate(config, applet, process, kCamSimFrameRateMode))));
        default: return remainderOf(config.maxLength, effectiveFrameGap(applet, process));
    }
}

std::uint32_t frameGapLimit(const Config& config, AppletBase& applet, int process) {
    switch (speedMode(config, applet, process)) {
        case kCamSimPixelFrequencyMode: return remainderOf(config.maxLength, height(config, applet, process));
        default: return 0;
    }
}

// The highest line and frame rate the geometry in effect allows: each line
// costs one word of overhead.
double lineRateLimit(const Config& config, AppletBase& applet, int process) {
    return pixelClock(applet, process) / (static_cast<double>(effectiveWidth(applet, process)) + config.pixelsPerClock);
}
double frameRateLimit(const Config& config, AppletBase& applet, int process, std::uint32_t lines) {
    return pixelClock(applet, process) /
           ((static_cast<double>(effectiveWidth(applet, process)) + config.pixelsPerClock) * lines);
}

// ---- undoing a failed setter ----------------------------------------------------

// What a setter that writes several words may leave half done: the
// simulator's geometry and pacing words in the design and the geometry in
// effect. Taken before the first write; a failed setter puts it back, so that
// the design describes the mode and rates the shadows still hold.
class DesignSnapshot {
public:
    DesignSnapshot(const Config& config, AppletBase& applet, int process)
        : applet_(applet), process_(process), state_(applet.familyState<CameraSimulatorState>(process)), words_(applet) {
        const CameraSimulatorSlots& slots = config.slots;
        for (const PerCamera* target : {&slots.pixelClockMode, &slots.lineLength, &slots.lineActive,
                                        &slots.frameLength, &slots.frameActive, &slots.activeTicks,
                                        &slots.sequenceTicks, &slots.repeatDivisor}) {
            words_.rememberSlot(target->of(process), process);
        }
    }

    // Runs a setter's writes; when they fail, the design is put back and the
    // code passed on.
    template <typename Body>
    static void undoOnFailure(const Config& config, AppletBase& applet, int process, Body&& body) {
        DesignSnapshot snapshot(config, applet, process);
        snapshot.words_.undoOnFailure([&](DesignWords&) {
            try {
                body();
            } catch (std::int32_t) {
                snapshot.applet_.familyState<CameraSimulatorState>(snapshot.process_) = snapshot.state_;
                throw;
            }
        });
    }

private:
    AppletBase& applet_;
    int process_;
    CameraSimulatorState state_;
    DesignWords words_;
};

// ---- range updaters -------------------------------------------------------------

enum class Range : std::uint8_t { Width, LineGap, Height, FrameGap, LineRate, FrameRate };

// The maximum of a parameter-info node brought in line with the geometry
// and the speed mode; a failure leaves the node as it was.
void updateParameterRange(const Config& config, AppletBase& applet, int process, Range range) {
    try {
        const CameraSimulatorIds& ids = config.ids;
        switch (range) {
            case Range::Width:
                setInfoMaximum(applet, process, ids.width, std::int64_t{widthLimit(config, applet, process)});
                break;
            case Range::LineGap:
                setInfoMaximum(applet, process, ids.lineGap, std::int64_t{lineGapLimit(config, applet, process)});
                break;
            case Range::Height:
                setInfoMaximum(applet, process, ids.height, std::int64_t{heightLimit(config, applet, process)});
                break;
            case Range::FrameGap:
                setInfoMaximum(applet, process, ids.frameGap, std::int64_t{frameGapLimit(config, applet, process)});
                break;
            case Range::LineRate:
                setInfoMaximum(applet, process, ids.lineRate,
                               std::max(lineRateLimit(config, applet, process), std::numeric_limits<double>::min()));
                break;
            case Range::FrameRate: {
                const std::uint32_t lines = height(config, applet, process);
                if (lines == 0) break;  // no limit for a frame without lines
                setInfoMaximum(
                    applet, process, ids.frameRate,
                    std::max(frameRateLimit(config, applet, process, lines), std::numeric_limits<double>::min()));
                break;
            }
        }
    } catch (...) {
        // A range update never fails its setter.
    }
}

template <typename... Ranges>
void updateRanges(const Config& config, AppletBase& applet, int process, Ranges... ranges) {
    (updateParameterRange(config, applet, process, ranges), ...);
}

// ---- rate setters -------------------------------------------------------------

void setPixelFrequency(const Config& config, AppletBase& applet, int process, double x, bool throwFlag) {
    if (std::isnan(x) || x < 0.0 || x > config.maxRequestedPixelFrequency) return refuseValue(throwFlag);
    // The active ticks per sequence, rounded to the nearest. None would leave
    // the repeat divisor without a value, and more than the sequence has
    // ticks would ask for more than the simulator's highest rate.
    const double ticks = x * 1000000.0 * config.patternTicks * config.tickSeconds / config.pixelsPerClock + 0.5;
    if (!(ticks >= 1.0 && ticks < static_cast<double>(config.patternTicks) + 1.0)) return refuseValue(throwFlag);
    const auto active = static_cast<std::uint32_t>(ticks);
    guardedSet(shadowDouble(applet, process, config.ids.pixelFrequency), x, throwFlag, [&] {
        DesignSnapshot::undoOnFailure(config, applet, process, [&] {
            writeCq32(applet, config.slots.activeTicks.of(process), process, active);
            writeCq32(applet, config.slots.repeatDivisor.of(process), process, config.patternTicks / active);
            writeCq32(applet, config.slots.sequenceTicks.of(process), process, config.patternTicks);
            applet.familyState<CameraSimulatorState>(process).requestedRate =
                computeCamSimFrameRate(config, applet, process, speedMode(config, applet, process));
        });
    });
}

void setLineRate(const Config& config, AppletBase& applet, int process, double x, bool throwFlag) {
    if (std::isnan(x) || x < config.minRate || x > lineRateLimit(config, applet, process)) {
        return refuseValue(throwFlag);
    }
    const bool applied = guardedSet(shadowDouble(applet, process, config.ids.lineRate), x, throwFlag, [&] {
        const std::uint32_t ticks = tickCount(1.0 / (x * config.tickSeconds) + 0.5);
        DesignSnapshot::undoOnFailure(config, applet, process, [&] {
            writeCq32(applet, config.slots.sequenceTicks.of(process), process, ticks);
            writeCq32(applet, config.slots.activeTicks.of(process), process, 1);
            writeCamSimLineGeometry(config, applet, process, effectiveWidth(applet, process), 0);
            applet.familyState<CameraSimulatorState>(process).requestedRate =
                computeCamSimFrameRate(config, applet, process, speedMode(config, applet, process));
        });
    });
    if (applied) updateRanges(config, applet, process, Range::Width, Range::LineGap);
}

void setFrameRate(const Config& config, AppletBase& applet, int process, double x, bool throwFlag) {
    const std::uint32_t lines = height(config, applet, process);
    // A height of 0 can only come from a configuration file; it has no frame period.
    if (lines == 0 || std::isnan(x) || x < config.minRate || x > frameRateLimit(config, applet, process, lines)) {
        return refuseValue(throwFlag);
    }
    const bool applied = guardedSet(shadowDouble(applet, process, config.ids.frameRate), x, throwFlag, [&] {
        const std::uint32_t ticks = tickCount(1.0 / (x * config.tickSeconds) / lines + 0.5);
        DesignSnapshot::undoOnFailure(config, applet, process, [&] {
            writeCq32(applet, config.slots.sequenceTicks.of(process), process, ticks);
            writeCq32(applet, config.slots.activeTicks.of(process), process, 1);
            writeCamSimLineGeometry(config, applet, process, effectiveWidth(applet, process), 0);
            writeCamSimFrameGeometry(config, applet, process, lines, 0);
            applet.familyState<CameraSimulatorState>(process).requestedRate =
                computeCamSimFrameRate(config, applet, process, kCamSimFrameRateMode);
        });
    });
    if (applied) updateRanges(config, applet, process, Range::Width, Range::Height);
}

}  // namespace

// ---- geometry writers and rate computations ---------------------------------

void writeCamSimLineGeometry(const Config& config, AppletBase& applet, int process, std::uint32_t w, std::uint32_t g) {
    const std::uint64_t width = roundUpToWord(w, config.pixelsPerClock);
    const std::uint64_t gap = roundUpToWord(g, config.pixelsPerClock);
    // A line without pixels would divide the rates by zero.
    if (width == 0 || width + gap > config.maxLength) throw std::int32_t{ErrOutOfRange};
    CameraSimulatorState& state = applet.familyState<CameraSimulatorState>(process);
    state.appliedWidth = static_cast<std::int32_t>(width);
    state.appliedLineGap = static_cast<std::int32_t>(gap);
    writeCq32(applet, config.slots.lineLength.of(process), process,
              static_cast<std::uint32_t>((width + gap) / config.pixelsPerClock));
    writeCq32(applet, config.slots.lineActive.of(process), process,
              static_cast<std::uint32_t>(width / config.pixelsPerClock));
}

void writeCamSimFrameGeometry(const Config& config, AppletBase& applet, int process, std::uint32_t h, std::uint32_t f) {
    const std::uint64_t length = std::uint64_t{h} + f;
    // A frame without lines would divide the frame rate by zero.
    if (h == 0 || length > config.maxLength) throw std::int32_t{ErrOutOfRange};
    CameraSimulatorState& state = applet.familyState<CameraSimulatorState>(process);
    state.appliedHeight = static_cast<std::int32_t>(h);
    state.appliedFrameGap = static_cast<std::int32_t>(f);
    writeCq32(applet, config.slots.frameLength.of(process), process, static_cast<std::uint32_t>(length));
    writeCq32(applet, config.slots.frameActive.of(process), process, h);
}

double computeCamSimPixelFrequency(const Config& config, AppletBase& applet, int process, std::int32_t mode) {
    if (mode != kCamSimPixelFrequencyMode) return pixelClock(applet, process) / 1000000.0;
    const auto active = static_cast<std::uint32_t>(readCq32(applet, config.slots.activeTicks.of(process), process));
    return static_cast<double>(active) * config.pixelsPerClock / config.patternTicks / config.tickSeconds / 1000000.0;
}

double computeCamSimLineRate(const Config& config, AppletBase& applet, int process, std::int32_t mode) {
    // Every product and quotient in double, so that no line length wraps.
    const auto width = static_cast<double>(effectiveWidth(applet, process));
    switch (mode) {
        case kCamSimPixelFrequencyMode:
            return computeCamSimPixelFrequency(config, applet, process, kCamSimPixelFrequencyMode) * 1000000.0 /
                   (width + countedLineGap(config, applet, process));
        case kCamSimLineRateMode: {
            const auto ticks =
                static_cast<std::uint32_t>(readCq32(applet, config.slots.sequenceTicks.of(process), process));
            return 1.0 / (static_cast<double>(ticks) * config.tickSeconds);
        }
        case kCamSimFrameRateMode: return config.pixelsPerClock / (width * config.tickSeconds);
        default: throw std::int32_t{ErrUnsupportedValue};
    }
}

double computeCamSimFrameRate(const Config& config, AppletBase& applet, int process, std::int32_t mode) {
    // In double: a line length times a frame height does not fit 32 bits.
    const auto lines = static_cast<double>(height(config, applet, process));
    const double frameLines = lines + countedFrameGap(config, applet, process);
    // A frame without lines (a height of 0 only a configuration file stores)
    // has no period: the stored rate is answered instead of a division by 0.
    if (!(frameLines > 0.0)) return shadowDouble(applet, process, config.ids.frameRate);
    switch (mode) {
        case kCamSimPixelFrequencyMode: {
            const double lineLength =
                static_cast<double>(effectiveWidth(applet, process)) + countedLineGap(config, applet, process);
            return computeCamSimPixelFrequency(config, applet, process, kCamSimPixelFrequencyMode) * 1000000.0 /
                   (lineLength * frameLines);
        }
        case kCamSimLineRateMode:
            return computeCamSimLineRate(config, applet, process, kCamSimLineRateMode) / frameLines;
        case kCamSimFrameRateMode: {
            const auto ticks =
                static_cast<std::uint32_t>(readCq32(applet, config.slots.sequenceTicks.of(process), process));
            return 1.0 / (static_cast<double>(ticks) * lines * config.tickSeconds);
        }
        default: throw std::int32_t{ErrUnsupportedValue};
    }
}

// ---- pattern, roll, trigger mode ---------------------------------------------

void CamSimEncodedEnum::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const CameraSimulatorSlots& slots = config_.slots;
    const std::int32_t v = value.int32;
    const auto write = [&](const PerCamera& target, std::uint32_t number) {
        writeCq32(applet, target.of(process), process, number);
    };
    switch (kind_) {
        case Kind::Pattern:
            if (!isEnumValue(*config_.patterns, v)) return refuseValue(throwFlag);
            guardedSet(shadowInt32(applet, process, config_.ids.pattern), v, throwFlag, [&] {
                write(slots.patternX, v == kHorizontal || v == kDiagonal ? 1 : 0);
                write(slots.patternYDivisor, v == kHorizontal ? kStepEveryPixel : kStepEvery256);
            });
            break;
        case Kind::Roll:
            if (!isEnumValue(*config_.rolls, v)) return refuseValue(throwFlag);
            guardedSet(shadowInt32(applet, process, config_.ids.roll), v, throwFlag,
                       [&] { write(slots.rollDivisor, v == kRollOn ? kStepEvery256 : kStepEveryPixel); });
            break;
        case Kind::TriggerMode:
            if (!isEnumValue(*config_.triggerModes, v)) return refuseValue(throwFlag);
            guardedSet(shadowInt32(applet, process, config_.ids.triggerMode), v, throwFlag, [&] {
                write(slots.freeRun, v == kFreeRun ? 1 : 0);
                write(slots.triggerValveMode, v == kRisingEdgeTriggersLine ? 1 : 2);
            });
            break;
    }
}

void CamSimEncodedEnum::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const CameraSimulatorIds& ids = config_.ids;
    const std::int32_t id = kind_ == Kind::Pattern ? ids.pattern : kind_ == Kind::Roll ? ids.roll : ids.triggerMode;
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, id));
}

// ---- geometry ---------------------------------------------------------------------

void CamSimGeometry::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const Config& config = config_;
    const std::uint32_t v = asUnsigned(value.int32);
    const bool needsPixels = kind_ == Kind::Width || kind_ == Kind::Height;
    if (needsPixels && v == 0) return refuseValue(throwFlag);
    std::uint32_t limit = 0;
    try {
        switch (kind_) {
            case Kind::Width: limit = widthLimit(config, applet, process); break;
            case Kind::LineGap: limit = lineGapLimit(config, applet, process); break;
            case Kind::Height: limit = heightLimit(config, applet, process); break;
            case Kind::FrameGap: limit = frameGapLimit(config, applet, process); break;
        }
    } catch (std::int32_t) {
        if (throwFlag) throw;
        return;
    }
    if (v > limit) return refuseValue(throwFlag);

    const std::int32_t mode = speedMode(config, applet, process);
    const CameraSimulatorIds& ids = config.ids;
    switch (kind_) {
        case Kind::Width: {
            // Only the pixel-frequency mode keeps a line gap.
            const std::uint32_t gap = mode == kCamSimPixelFrequencyMode ? effectiveLineGap(applet, process) : 0;
            if (guardedSet(shadowInt32(applet, process, ids.width), value.int32, throwFlag,
                           [&] { writeCamSimLineGeometry(config, applet, process, v, gap); })) {
                updateRanges(config, applet, process, Range::LineGap, Range::Height, Range::LineRate, Range::FrameRate);
            }
            break;
        }
        case Kind::LineGap:
            if (guardedSet(shadowInt32(applet, process, ids.lineGap), value.int32, throwFlag, [&] {
                    writeCamSimLineGeometry(config, applet, process, effectiveWidth(applet, process), v);
                })) {
                updateRanges(config, applet, process, Range::Width);
            }
            break;
        case Kind::Height: {
            const std::uint32_t gap = mode == kCamSimFrameRateMode ? 0 : effectiveFrameGap(applet, process);
            if (guardedSet(shadowInt32(applet, process, ids.height), value.int32, throwFlag, [&] {
                    DesignSnapshot::undoOnFailure(config, applet, process, [&] {
                        writeCamSimFrameGeometry(config, applet, process, v, gap);
                        // The line period follows the height when the frame rate is what was asked for.
                        if (mode == kCamSimFrameRateMode) {
                            setFrameRate(config, applet, process, shadowDouble(applet, process, ids.frameRate), true);
                        }
                    });
                })) {
                updateRanges(config, applet, process, Range::Width, Range::FrameGap, Range::FrameRate);
            }
            break;
        }
        case Kind::FrameGap:
            if (guardedSet(shadowInt32(applet, process, ids.frameGap), value.int32, throwFlag, [&] {
                    writeCamSimFrameGeometry(config, applet, process, height(config, applet, process), v);
                })) {
                updateRanges(config, applet, process, Range::Height);
            }
            break;
    }
}

void CamSimGeometry::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    switch (kind_) {
        case Kind::Width: storeAnswer<std::uint32_t>(value, effectiveWidth(applet, process)); break;
        case Kind::LineGap: storeAnswer<std::uint32_t>(value, countedLineGap(config_, applet, process)); break;
        case Kind::Height: storeAnswer<std::uint32_t>(value, storedHeight(config_, applet, process)); break;
        case Kind::FrameGap: storeAnswer<std::uint32_t>(value, countedFrameGap(config_, applet, process)); break;
    }
}

// ---- rates ------------------------------------------------------------------------

void CamSimRate::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    switch (kind_) {
        case Kind::PixelFrequency: setPixelFrequency(config_, applet, process, value.real, throwFlag); break;
        case Kind::LineRate: setLineRate(config_, applet, process, value.real, throwFlag); break;
        case Kind::FrameRate: setFrameRate(config_, applet, process, value.real, throwFlag); break;
    }
}

void CamSimRate::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const std::int32_t mode = speedMode(config_, applet, process);
    double rate = 0.0;
    switch (kind_) {
        case Kind::PixelFrequency: rate = computeCamSimPixelFrequency(config_, applet, process, mode); break;
        case Kind::LineRate: rate = computeCamSimLineRate(config_, applet, process, mode); break;
        case Kind::FrameRate: rate = computeCamSimFrameRate(config_, applet, process, mode); break;
    }
    std::memcpy(value, &rate, sizeof rate);
}

// ---- speed mode ----------------------------------------------------------------

void CamSimSpeedMode::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const Config& config = config_;
    const CameraSimulatorIds& ids = config.ids;
    const std::int32_t mode = value.int32;
    if (!isEnumValue(*config.speedModes, mode)) return refuseValue(throwFlag);

    // Applied from a configuration file, the switch takes the file's frame
    // rate (stored by the load's first pass); set by the application, it
    // keeps the frame rate in effect.
    const double frameRateToApply = applet.applyingConfiguration() ? shadowDouble(applet, process, ids.frameRate)
                                                                    : applet.familyState<CameraSimulatorState>(process).requestedRate;

    const bool applied = guardedSet(shadowInt32(applet, process, ids.selectMode), mode, throwFlag, [&] {
        const bool pixelFrequency = mode == kCamSimPixelFrequencyMode;
        const bool lineRate = mode == kCamSimLineRateMode;
        const bool frameRate = mode == kCamSimFrameRateMode;
        DesignSnapshot::undoOnFailure(config, applet, process, [&] {
            writeCq32(applet, config.slots.pixelClockMode.of(process), process, pixelFrequency ? 0 : 1);
            // The width and gaps as set come back into effect; the width as set
            // is also how a configuration file's width takes effect.
            writeCamSimLineGeometry(config, applet, process, shadowU32(applet, process, ids.width),
                                    shadowU32(applet, process, ids.lineGap));
            writeCamSimFrameGeometry(config, applet, process, storedHeight(config, applet, process),
                                     shadowU32(applet, process, ids.frameGap));
            if (pixelFrequency) {
                setPixelFrequency(config, applet, process, shadowDouble(applet, process, ids.pixelFrequency), true);
            } else if (lineRate) {
                // Bounded by the width just written, so that a width that came
                // from a configuration file also bounds the file's line rate.
                const double limit = lineRateLimit(config, applet, process);
                setLineRate(config, applet, process, std::min(shadowDouble(applet, process, ids.lineRate), limit),
                            true);
            } else {
                setFrameRate(config, applet, process, frameRateToApply, true);
            }
        });
        // The tree follows only a switch that took effect.
        const auto access = [](bool writable) { return writable ? kReadWrite : kReadOnly; };
        setInfoAccess(applet, process, ids.pixelFrequency, access(pixelFrequency));
        setInfoAccess(applet, process, ids.lineRate, access(lineRate));
        setInfoAccess(applet, process, ids.frameRate, access(frameRate));
        setInfoAccess(applet, process, ids.lineGap, access(pixelFrequency));
        setInfoAccess(applet, process, ids.frameGap, access(!frameRate));
    });
    if (applied) updateRanges(config, applet, process, Range::Width, Range::LineGap, Range::Height, Range::FrameGap);
}

void CamSimSpeedMode::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, speedMode(config_, applet, process));
}

// ---- pacing -------------------------------------------------------------------------

void CamSimPacing::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    // Only the pixel-frequency mode paces pixels; in the other modes no
    // pacing is in effect, and the answer is 0, as the configuration saves it.
    if (speedMode(config_, applet, process) != kCamSimPixelFrequencyMode) {
        return storeAnswer<std::uint32_t>(value, 0);
    }
    const std::size_t slot = config_.slots.activeTicks.of(process);
    if (!passive_) return readCq(applet, slot, process, value, FG_VALUE_TYPE_UINT32);
    const auto active = static_cast<std::uint32_t>(readCq32(applet, slot, process));
    storeAnswer<std::uint32_t>(value, config_.patternTicks - active);
}

}  // namespace velk::applets
