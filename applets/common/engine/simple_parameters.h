// Handlers of the plainest parameters, shared by every family: a 32-bit
// parameter kept in its process's shadow that accepts the values of an
// enumeration table or of a range and, when accepted, writes the value to
// one CQ parameter; a parameter that only reads one CQ parameter.
#pragma once

#include <cstdint>

#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"

namespace velk::applets {

// How an accepted enumeration value reaches the design: as it is, or, for a
// polarity of the two values 0 and 1 that the design's line takes the other
// way round, inverted (0 writes 1, 1 writes 0).
enum class Written : std::uint8_t { AsIs, Inverted };

// A value of the enumeration table; answered from the shadow as it was set.
class EnumToCq final : public ParameterHandler {
public:
    constexpr EnumToCq(std::int32_t id, const EnumTable* table, PerCamera target, Written written = Written::AsIs)
        : id_(id), table_(table), target_(target), written_(written) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    const EnumTable* table_;
    PerCamera target_;
    Written written_;
};

// An unsigned 32-bit value within [minimum, maximum]; answered from the shadow.
class RangeToCq final : public ParameterHandler {
public:
    constexpr RangeToCq(std::int32_t id, std::uint32_t minimum, std::uint32_t maximum, PerCamera target)
        : id_(id), minimum_(minimum), maximum_(maximum), target_(target) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    std::uint32_t minimum_;
    std::uint32_t maximum_;
    PerCamera target_;
};

// A double within [minimum, maximum] (NaN refused), written to the design
// unchanged; answered from the shadow.
class RealRangeToCq final : public ParameterHandler {
public:
    constexpr RealRangeToCq(std::int32_t id, double minimum, double maximum, PerCamera target)
        : id_(id), minimum_(minimum), maximum_(maximum), target_(target) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    double minimum_;
    double maximum_;
    PerCamera target_;
};

// An action: the one constant of its table is kept and `command` is written
// to the design's clear parameter each time it is set; a pulse writes 0
// after it (a failed write of 0 leaves the design holding the command and is
// reported like any failed write).
class ApplyClear final : public ParameterHandler {
public:
    enum class Action : std::uint8_t { Command, Pulse };
    constexpr ApplyClear(std::int32_t id, const EnumTable* table, PerCamera target, std::uint32_t command,
                         Action action = Action::Command)
        : id_(id), table_(table), target_(target), command_(command), action_(action) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t id_;
    const EnumTable* table_;
    PerCamera target_;
    std::uint32_t command_;
    Action action_;
};

// A read-only 32-bit value read from one CQ parameter at each request.
class CqReading32 final : public ParameterHandler {
public:
    explicit constexpr CqReading32(PerCamera source) : source_(source) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    PerCamera source_;
};

}  // namespace velk::applets
