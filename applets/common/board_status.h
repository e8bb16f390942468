// Read-only parameters that describe an applet and the board it runs on:
// constants of the applet, and values that the design's system monitor and
// applet properties report, read from the design at the moment of the
// request. They keep no shadow. The design holds these values once; the
// process only chooses the DMA index of the read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "parameter_table.h"

namespace velk::applets {

class ConstantInt32 final : public ParameterHandler {
public:
    explicit constexpr ConstantInt32(std::int32_t value) : value_(value) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t value_;
};

// The file name of the applet's design description: "<applet name>.hap".
class DesignFileName final : public ParameterHandler {
public:
    constexpr DesignFileName() = default;
    std::string getText(AppletBase& applet, int process) const override;
};

// One read of a CQ parameter in a fixed value type, straight into the
// caller's memory; a text is read whole.
class DesignReading final : public ParameterHandler {
public:
    constexpr DesignReading(std::size_t slot, std::int32_t valueType) : slot_(slot), valueType_(valueType) {}
    void get(AppletBase& applet, int process, void* value) const override;
    std::string getText(AppletBase& applet, int process) const override;

private:
    std::size_t slot_;
    std::int32_t valueType_;
};

// The design reports 0 when the alternative board detection is on and 1
// when it is off; the parameter answers 1 (on) and 0 (off).
class AlternativeBoardDetection final : public ParameterHandler {
public:
    explicit constexpr AlternativeBoardDetection(std::size_t slot) : slot_(slot) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::size_t slot_;
};

}  // namespace velk::applets
