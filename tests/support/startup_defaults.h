// What a fresh area-scan instance's getters answer after start-up: the rows
// the board's camera, simulator and area trigger share, in the order
// start-up applies them, and one check of a port against such a table. An
// applet's defaults test joins the shared rows with its own and says how
// closely a real value must match.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/sdk_ids.h"

namespace velk::test {

struct StartupDefault {
    std::int32_t id;
    double value;
    bool isDouble = false;
};

// Tables, one after another, in order.
template <std::size_t First, std::size_t... Rest>
constexpr std::array<StartupDefault, (First + ... + Rest)> joinDefaults(const std::array<StartupDefault, First>& first,
                                                                        const std::array<StartupDefault, Rest>&... rest) {
    std::array<StartupDefault, (First + ... + Rest)> out{};
    auto at = std::copy(first.begin(), first.end(), out.begin());
    ((at = std::copy(rest.begin(), rest.end(), at)), ...);
    return out;
}

// The camera's link, tap geometry and region, up to its output format.
constexpr std::array<StartupDefault, 12> areaCameraDefaults(std::int32_t cameraType, std::int32_t format) {
    namespace sdk = applets::sdk;
    return {{
        {sdk::FG_TIMEOUT, 1000000},
        {sdk::FG_CAMERA_LINK_CAMTYPE, double(cameraType)},
        {sdk::FG_USEDVAL, 1},
        {sdk::FG_TAPGEOMETRY, 17826064},
        {sdk::FG_SENSORWIDTH, 1024},
        {sdk::FG_SENSORHEIGHT, 1024},
        {sdk::FG_VANTAGEPOINT, 0},
        {sdk::FG_WIDTH, 1024},
        {sdk::FG_HEIGHT, 1024},
        {sdk::FG_XOFFSET, 0},
        {sdk::FG_YOFFSET, 0},
        {sdk::FG_FORMAT, double(format)},
    }};
}

// The camera simulator and the image selector.
constexpr std::array<StartupDefault, 8> simulatorAndSelectorDefaults() {
    namespace sdk = applets::sdk;
    return {{
        {sdk::FG_CAMERASIMULATOR_ENABLE, 0},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 3},
        {sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0},
        {sdk::FG_CAMERASIMULATOR_ROLL, 1},
        {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2},
        {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, 0},
        {sdk::FG_IMG_SELECT_PERIOD, 1},
        {sdk::FG_IMG_SELECT, 0},
    }};
}

// The area trigger, its pulse generators and the board's outputs: times the
// design holds in ticks come back from the ticks, so the generator's rate
// (`framesPerSecond`) is as the applet reads it back. GPO 4 and 5 answer
// `gpo4` and `gpo5`, which differ with whether the table states a process's
// own codes or the shared ones the last camera leaves.
constexpr std::array<StartupDefault, 47> areaTriggerDefaults(double framesPerSecond, std::int32_t gpo4,
                                                             std::int32_t gpo5) {
    namespace sdk = applets::sdk;
    return {{
        {sdk::FG_AREATRIGGERMODE, 1},
        {sdk::FG_TRIGGERSTATE, 2},
        {sdk::FG_TRIGGER_FRAMESPERSECOND, framesPerSecond, true},
        {sdk::FG_TRIGGERIN_DEBOUNCE, 1.008, true},  // 42 steps of 24 ns, read back
        {sdk::FG_TRIGGERIN_SRC, 0},
        {sdk::FG_TRIGGERIN_POLARITY, 0},
        {sdk::FG_TRIGGERIN_DOWNSCALE, 1},
        {sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGERIN_STATS_SOURCE, 0},
        {sdk::FG_TRIGGERIN_STATS_POLARITY, 0},
        {sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1},
        {sdk::FG_TRIGGER_MULTIPLY_PULSES, 1},
        {sdk::FG_TRIGGERQUEUE_MODE, 0},
        {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047},
        {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2},
        {sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.008, true},  // at least one tick, read back
        {sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4.0, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.008, true},  // at least one tick, read back
        {sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.008, true},  // at least one tick, read back
        {sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.008, true},  // at least one tick, read back
        {sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0, true},
        {sdk::FG_TRIGGERCC_SELECT0, 6},
        {sdk::FG_TRIGGERCC_SELECT1, 5},
        {sdk::FG_TRIGGERCC_SELECT2, 5},
        {sdk::FG_TRIGGERCC_SELECT3, 5},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0, 60},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_1, 61},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_2, 5},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_3, 5},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_4, double(gpo4)},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_5, double(gpo5)},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_6, 5},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_7, 5},
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, 60},
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 64},
        {sdk::FG_TRIGGEROUT_STATS_SOURCE, 0},
        {sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 0},
    }};
}

// How a real default must match: to the bit, or within four units in the
// last place.
enum class RealMatch { Exact, Nearly };

// Ids a table states that its check passes over (another test checks them),
// from `first` to `last`; none by default.
struct CheckedElsewhere {
    std::int32_t first = 0;
    std::int32_t last = -1;
};

// Every row of `defaults` answers its value on `port`: `getInt(id, port)`
// and `getReal(id, port)` are the fixture's getters.
template <class GetInt, class GetReal>
void expectStartupDefaults(std::span<const StartupDefault> defaults, std::uint32_t port, RealMatch match,
                           GetInt getInt, GetReal getReal, CheckedElsewhere skip = {}) {
    for (const StartupDefault& d : defaults) {
        SCOPED_TRACE(std::to_string(d.id) + " on port " + std::to_string(port));
        if (d.id >= skip.first && d.id <= skip.last) continue;
        if (!d.isDouble) {
            EXPECT_EQ(getInt(d.id, port), static_cast<std::int32_t>(d.value));
        } else if (match == RealMatch::Exact) {
            EXPECT_EQ(getReal(d.id, port), d.value);
        } else {
            EXPECT_DOUBLE_EQ(getReal(d.id, port), d.value);
        }
    }
}

}  // namespace velk::test
