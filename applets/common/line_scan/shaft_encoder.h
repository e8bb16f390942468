// The shaft encoder of a line-scan camera's line trigger: switched on, the
// trigger counts the A/B quadrature of an encoder (filter x1, x2 or x4 for
// forward movement) instead of single pulses on input A, and it can withhold
// forward steps after a roll-back. The design keeps on/off and the filter in
// one code (0 = off, else the filter), so the filter is only written while
// the encoder is on. The encoder's parameters are writable only while it is
// on and the line trigger takes external pulses; the line trigger mode sets
// the encoder switch's own flag, which the encoder hands to its dependents.
// The B input's source, the leading signal and the compensation switch are
// plain parameters (see line_trigger.h for the input source).
#pragma once

#include <cstdint>

#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"

namespace velk::applets {

inline constexpr std::size_t kEncoderDependentCount = 5;

struct ShaftEncoderConfig {
    std::int32_t onId;
    std::int32_t filterId;
    // The parameters that are writable only while the encoder is on, in the
    // order their flags are set: filter, B source, leading signal,
    // compensation switch, compensation count.
    std::int32_t dependentIds[kEncoderDependentCount];
    const EnumTable* onOff;
    const EnumTable* filters;
    PerCamera abMode;  // 0 = off, else the filter code
};

// The encoder of each camera of a layout, with the applet's on/off and
// filter tables.
constexpr ShaftEncoderConfig shaftEncoderConfig(const ProcessLayout& layout, const EnumTable* onOff,
                                               const EnumTable* filters) {
    return {
        sdk::FG_SHAFTENCODERON,
        sdk::FG_SHAFTENCODERMODE,
        {sdk::FG_SHAFTENCODERMODE, sdk::FG_SHAFTENCODERINSRC, sdk::FG_SHAFTENCODERLEADING,
         sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, sdk::FG_SHAFTENCODER_COMPENSATION_COUNT},
        onOff,
        filters,
        cameraSlots(layout, "Device1_Process{cam}_Trigger_Trigger_EncoderABMode"),
    };
}

// Gives the encoder's dependent parameters of a process one access flag.
void setEncoderDependentsAccess(AppletBase& applet, int process, const ShaftEncoderConfig& config,
                                std::int32_t accessFlags);

// On or off: writes the stored filter (on) or 0 (off), then hands the
// dependents the switch's own flag (on) or makes them read only (off).
class ShaftEncoderOn final : public ParameterHandler {
public:
    explicit constexpr ShaftEncoderOn(const ShaftEncoderConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const ShaftEncoderConfig* config_;
};

// The filter mode: always stored, written only while the encoder is on.
class ShaftEncoderFilter final : public ParameterHandler {
public:
    explicit constexpr ShaftEncoderFilter(const ShaftEncoderConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const ShaftEncoderConfig* config_;
};

// The roll-back compensation counter: set like a plain range (0 resets it),
// read from the design, where it counts on by itself.
class CompensationCount final : public ParameterHandler {
public:
    constexpr CompensationCount(std::int32_t id, std::uint32_t maximum, PerCamera counter)
        : setter_(id, 0, maximum, counter), reader_(counter) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    RangeToCq setter_;
    CqReading32 reader_;
};

}  // namespace velk::applets
