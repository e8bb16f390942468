// An applet's camera simulators seen from the tests: the simulator's CQ
// parameters of a process by the rest of their names, its writes as the
// design saw them, and a fixture with the simulator's typed set and get (its
// integers go as unsigned 32-bit values), its nodes and chosen failing writes.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "design_log.h"

namespace velk::test {

inline constexpr const char* kSimulatorCqRests[] = {
    "Enable_SelectSource",
    "EnableX_Enable_Value",
    "Y_Divisor",
    "Offset_Value",
    "Frame_Divisor",
    "TriggerValve_FreeRun_Select",
    "TriggerValve_TriggerValve_Mode",
    "ControlPixelClock_Mode",
    "Size_ImageWidth",
    "LineGap_Number",
    "Size_ImageHeight",
    "FrameGap_Number",
    "PixelFrequency_ActivePixel_Number",
    "PixelFrequency_SequenceLength_ImageWidth",
    "PixelFrequency_RepeatPat_Divisor",
};

// The code a failing simulator write injected by the fixture returns.
inline constexpr std::int32_t kSimulatorFailure = -4711;
// What an integer get answers when it wrote nothing.
inline constexpr std::int32_t kSimulatorUntouched = 0x5a5a5a5a;

inline std::string simulatorCqName(std::uint32_t port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_CameraSimulator_" + rest;
}

// A simulator write as the design saw it.
struct SimulatorWrite {
    std::string rest;
    std::uint32_t dma;
    std::int64_t value;
    bool operator==(const SimulatorWrite&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SimulatorWrite& w) {
    return out << w.rest << " dma " << w.dma << " = " << w.value;
}

// The writes to one process's simulator since the log was last cleared, in order.
inline std::vector<SimulatorWrite> simulatorWrites(std::uint32_t port = 0) {
    std::map<std::int32_t, std::string> names;
    for (const char* rest : kSimulatorCqRests) names[velk_sim_cq_id(simulatorCqName(port, rest).c_str())] = rest;
    std::vector<SimulatorWrite> out;
    for (const Write& w : writes()) {
        auto name = names.find(w.id);
        if (name == names.end()) continue;
        EXPECT_EQ(w.type, FG_VALUE_TYPE_UINT32) << name->second;
        out.push_back({name->second, w.dma, w.value});
    }
    return out;
}

// What a line-scan applet's start-up writes to a camera's simulator, in
// order, for its defaults in line-rate mode: lines of `groups` pixel groups
// (the width over the pixels per clock) with a line period of `period`
// ticks. The size goes twice, before and after the pacing.
inline std::vector<SimulatorWrite> lineRateStartUpWrites(std::uint32_t port, std::int64_t groups, std::int64_t period) {
    return {
        {"Enable_SelectSource", port, 0},
        {"EnableX_Enable_Value", port, 1},
        {"Y_Divisor", port, 256},
        {"Offset_Value", port, 0},
        {"Frame_Divisor", port, 256},
        {"ControlPixelClock_Mode", port, 1},
        {"Size_ImageWidth", port, groups},
        {"LineGap_Number", port, groups},
        {"Size_ImageHeight", port, 1024},
        {"FrameGap_Number", port, 1024},
        {"PixelFrequency_SequenceLength_ImageWidth", port, period},
        {"PixelFrequency_ActivePixel_Number", port, 1},
        {"Size_ImageWidth", port, groups},
        {"LineGap_Number", port, groups},
        {"TriggerValve_FreeRun_Select", port, 1},
        {"TriggerValve_TriggerValve_Mode", port, 2},
    };
}

// The value of a key in the port A section of a configuration file.
inline std::string portAValue(const std::string& file, const std::string& key) {
    return keyValue(file, "[Port A]", key);
}

// An applet opened with its defaults, for its camera simulators' tests.
template <class Fixture>
class SimulatorTest : public ExportAccess<Fixture> {
protected:
    using ExportAccess<Fixture>::setAs;
    using ExportAccess<Fixture>::getAs;

    void SetUp() override {
        Fixture::SetUp();
        ASSERT_EQ(this->open(0), 0);
    }

    std::int32_t setInt(std::int32_t id, std::int32_t value, std::uint32_t port = 0) {
        return setAs(id, value, port, FG_VALUE_TYPE_UINT32);
    }
    std::int32_t getInt(std::int32_t id, std::uint32_t port = 0) {
        return getAs(id, port, FG_VALUE_TYPE_UINT32, kSimulatorUntouched);
    }

    static std::int64_t cq(const std::string& rest, std::uint32_t port = 0) {
        return design(simulatorCqName(port, rest));
    }

    // The port's node of an SDK id; a blank one, and a failure, when there is none.
    const ParameterInfoNode* node(std::int32_t id, std::uint32_t port = 0) { return &this->nodeOrBlank(id, port); }
    std::uint32_t nodeMaximum(std::int32_t id, std::uint32_t port = 0) {
        return static_cast<std::uint32_t>(node(id, port)->u.int32Range.max);
    }

    static void failWriteOf(const std::string& rest, std::uint32_t port = 0) {
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(simulatorCqName(port, rest).c_str()), 0, 1,
                                kSimulatorFailure);
    }
};

}  // namespace velk::test
