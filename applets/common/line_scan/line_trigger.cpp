#include "line_scan/line_trigger.h"

#include <limits>

namespace velk::applets {

namespace {

constexpr std::int32_t kReadOnly = 1;
constexpr std::int32_t kWritable = 7;

// A node maximum is never brought down to zero or below: a period stored by
// a configuration load is not checked, and a non-positive maximum would
// leave the tree with an empty range.
constexpr double kSmallestMaximum = std::numeric_limits<double>::min();

const LineTriggerModeRow* findMode(const LineTriggerConfig& config, std::int32_t mode) {
    for (const LineTriggerModeRow& row : config.modes) {
        if (row.mode == mode) return &row;
    }
    return nullptr;
}

bool grabberControlled(AppletBase& applet, int process, const LineTriggerConfig& config) {
    const LineTriggerModeRow* row = findMode(config, shadowInt32(applet, process, config.modeId));
    return row != nullptr && row->grabberControlled;
}

void writeTime(AppletBase& applet, PerCamera target, int process, double microseconds) {
    writeCq(applet, target.of(process), process, &microseconds, FG_VALUE_TYPE_DOUBLE);
}

// The period as a node maximum: at least the smallest positive double (a
// NaN period gives that too), at most `ceiling`.
double periodAsMaximum(double period, double ceiling) {
    if (period > ceiling) return ceiling;
    return period > kSmallestMaximum ? period : kSmallestMaximum;
}

// The stored period where it bounds another time: one a configuration load
// stored without its setter's check (NaN, infinite, out of range) bounds
// nothing beyond the longest period the setter accepts.
double periodBound(AppletBase& applet, int process, const LineTriggerConfig& config) {
    const double period = shadowDouble(applet, process, config.periodId);
    return config.period.holds(period) ? period : config.period.maximum;
}

}  // namespace

std::uint32_t debouncePrescaleCount(const LineTriggerConfig& config, double microseconds) {
    const auto steps = static_cast<std::int64_t>(microseconds * config.prescaleSteps / config.prescaleMicroseconds + 0.5);
    return static_cast<std::uint32_t>(steps);
}

double lineExposureBound(AppletBase& applet, int process, const LineTriggerConfig& config) {
    const double ceiling = config.exposure.maximum;
    if (!grabberControlled(applet, process, config)) return ceiling;
    const double period = periodBound(applet, process, config);
    return period < ceiling ? period : ceiling;
}

void updateLineExposureRange(AppletBase& applet, int process, const LineTriggerConfig& config) {
    try {
        const double ceiling = config.exposure.maximum;
        const double maximum = grabberControlled(applet, process, config)
                                   ? periodAsMaximum(periodBound(applet, process, config), ceiling)
                                   : ceiling;
        setInfoMaximum(applet, process, config.exposureId, maximum);
    } catch (...) {
        // A range update only informs the tree; the set it follows has succeeded.
    }
}

void updateLineTriggerDelayRange(AppletBase& applet, int process, const LineTriggerConfig& config) {
    try {
        const double period = periodBound(applet, process, config);
        setInfoMaximum(applet, process, config.delayId,
                       periodAsMaximum(period, std::numeric_limits<double>::infinity()));
    } catch (...) {
        // As above.
    }
}

void LineTriggerMode::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const LineTriggerModeRow* row = findMode(*config_, value.int32);
    if (row == nullptr) return refuseValue(throwFlag);
    const bool written = guardedSet(shadowInt32(applet, process, config_->modeId), value.int32, throwFlag, [&] {
        writeCq32(applet, config_->modeCode.of(process), process, row->code);
        // The flags follow a mode the design has taken.
        const std::int32_t access = row->grabberControlled ? kReadOnly : kWritable;
        for (std::int32_t id : config_->externalInputIds) setInfoAccess(applet, process, id, access);
        const ShaftEncoderConfig* encoder = config_->encoder;
        if (encoder != nullptr && shadowInt32(applet, process, encoder->onId) == 1) {
            setEncoderDependentsAccess(applet, process, *encoder, access);
        }
    });
    if (written) updateLineExposureRange(applet, process, *config_);
}

void LineTriggerMode::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, config_->modeId));
}

std::int32_t LineTriggerTime::id() const {
    switch (kind_) {
    case Kind::Period: return config_->periodId;
    case Kind::Exposure: return config_->exposureId;
    case Kind::Delay: break;
    }
    return config_->delayId;
}

PerCamera LineTriggerTime::target() const {
    switch (kind_) {
    case Kind::Period: return config_->periodTime;
    case Kind::Exposure: return config_->exposureTime;
    case Kind::Delay: break;
    }
    return config_->delayTime;
}

// Each test is written so that NaN, which passes no comparison, is refused.
bool LineTriggerTime::accepts(AppletBase& applet, int process, double value) const {
    switch (kind_) {
    case Kind::Period: return config_->period.holds(value);
    case Kind::Exposure:
        return value >= config_->exposure.minimum && value <= lineExposureBound(applet, process, *config_);
    case Kind::Delay: break;
    }
    return value >= config_->minimumDelay && value <= periodBound(applet, process, *config_);
}

void LineTriggerTime::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const double microseconds = value.real;
    if (!accepts(applet, process, microseconds)) return refuseValue(throwFlag);
    const bool written = guardedSet(shadowDouble(applet, process, id()), microseconds, throwFlag,
                                    [&] { writeTime(applet, target(), process, microseconds); });
    if (!written) return;
    // The stored exposure and delay are kept when the period shrinks; only
    // the maxima the tree reports follow it.
    if (kind_ != Kind::Delay) updateLineExposureRange(applet, process, *config_);
    if (kind_ == Kind::Period) updateLineTriggerDelayRange(applet, process, *config_);
}

void LineTriggerTime::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowDouble(applet, process, id()));
}

void LineTriggerDebouncing::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const double microseconds = value.real;
    if (!config_->debouncing.holds(microseconds)) return refuseValue(throwFlag);
    guardedSet(shadowDouble(applet, process, config_->debouncingId), microseconds, throwFlag, [&] {
        writeTime(applet, config_->debouncingTime, process, microseconds);
        writeCq32(applet, config_->prescale.of(process), process, debouncePrescaleCount(*config_, microseconds));
    });
}

void LineTriggerDebouncing::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowDouble(applet, process, config_->debouncingId));
}

void LineInputSource::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const EnumTable inputs = *config_.inputs;
    std::size_t index = 0;
    while (index < inputs.size() && inputs[index].value != value.int32) ++index;
    if (index == inputs.size()) return refuseValue(throwFlag);
    const bool software = value.int32 == config_.softwareSource;
    guardedSet(shadowInt32(applet, process, config_.id), value.int32, throwFlag, [&] {
        DesignWords(applet).undoOnFailure([&](DesignWords& words) {
            words.writeSlot(config_.source.of(process), process,
                            software ? config_.softwareCode : config_.sourceCode);
            words.writeSlot(config_.select.of(process), process, software ? 0U : static_cast<std::uint32_t>(index));
        });
    });
}

void LineInputSource::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, config_.id));
}

}  // namespace velk::applets
