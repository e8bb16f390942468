// What a fresh Brenmoor instance holds after its defaults: every setting's
// answer on both ports, the board outputs both cameras share, and what the
// gray output and lookup table of each camera leave in its design. The
// family suites test the setters and the configuration files.
#include <cstdint>
#include <string>

#include "brenmoor_fixture.h"
#include "design_log.h"
#include "sdk_ids.h"

namespace {

using velk::test::BrenmoorFixture;
using velk::test::design;
using velk::test::ExportAccess;
namespace sdk = velk::applets::sdk;

class BrenmoorDefaultsTest : public ExportAccess<BrenmoorFixture> {
protected:
    void SetUp() override {
        ExportAccess<BrenmoorFixture>::SetUp();
        ASSERT_EQ(open(0), 0);
    }
};

struct Default {
    std::int32_t id;
    double value;
    bool isDouble = false;
};

// The defaults in the order start-up applies them (the debug file, a text,
// is empty), as the getters answer them: times the design holds in ticks
// come back from the ticks.
const Default kDefaults[] = {
    {sdk::FG_TIMEOUT, 1000000},
    {sdk::FG_CAMERA_LINK_CAMTYPE, 108},
    {sdk::FG_USEDVAL, 1},
    {sdk::FG_TAPGEOMETRY, 17826064},
    {sdk::FG_SENSORWIDTH, 1024},
    {sdk::FG_SENSORHEIGHT, 1024},
    {sdk::FG_VANTAGEPOINT, 0},
    {sdk::FG_WIDTH, 1024},
    {sdk::FG_HEIGHT, 1024},
    {sdk::FG_XOFFSET, 0},
    {sdk::FG_YOFFSET, 0},
    {sdk::FG_FORMAT, 3},
    {sdk::FG_BITALIGNMENT, 1},
    {sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0},
    {sdk::FG_CAMERASIMULATOR_ENABLE, 0},
    {sdk::FG_CAMERASIMULATOR_PATTERN, 3},
    {sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0},
    {sdk::FG_CAMERASIMULATOR_ROLL, 1},
    {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2},
    {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, 0},
    {sdk::FG_IMG_SELECT_PERIOD, 1},
    {sdk::FG_IMG_SELECT, 0},
    {sdk::FG_LUT_ENABLE, 0},
    {sdk::FG_LUT_TYPE, 3},
    {sdk::FG_AREATRIGGERMODE, 1},
    {sdk::FG_TRIGGERSTATE, 2},
    {sdk::FG_TRIGGER_FRAMESPERSECOND, 8.000000000000002, true},  // 15624990 ticks of 8 ns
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
    {sdk::FG_TRIGGEROUT_SELECT_GPO_4, 6},
    {sdk::FG_TRIGGEROUT_SELECT_GPO_5, 7},
    {sdk::FG_TRIGGEROUT_SELECT_GPO_6, 5},
    {sdk::FG_TRIGGEROUT_SELECT_GPO_7, 5},
    {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, 60},
    {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 64},
    {sdk::FG_TRIGGEROUT_STATS_SOURCE, 0},
    {sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 0},
};

TEST_F(BrenmoorDefaultsTest, EverySettingAnswersItsDefaultOnBothPorts) {
    ASSERT_EQ(std::size(kDefaults), 71u);
    for (std::uint32_t port : {0u, 1u}) {
        for (const Default& d : kDefaults) {
            SCOPED_TRACE(std::to_string(d.id) + " on port " + std::to_string(port));
            // The shared outputs answer the code the board drives (below).
            if (d.id >= sdk::FG_TRIGGEROUT_SELECT_GPO_0 && d.id <= sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1) continue;
            if (d.isDouble) {
                EXPECT_EQ(getDouble(d.id, port), d.value);
            } else {
                EXPECT_EQ(get(d.id, port), static_cast<std::int32_t>(d.value));
            }
        }
        EXPECT_EQ(getText(sdk::FG_DEBUGFILE, port), "");
    }
}

// Camera B's defaults come last: the outputs that follow a camera's own
// pulse generators follow camera B's, and both ports answer the same codes.
TEST_F(BrenmoorDefaultsTest, SharedOutputsCarryTheCodesCameraBLeaves) {
    const std::int32_t expected[] = {60, 61, 5, 5, 64, 65, 5, 5, 60, 64};
    for (std::uint32_t port : {0u, 1u}) {
        for (std::int32_t i = 0; i < 10; ++i) {
            EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0 + i, port), expected[i]) << i << " on port " << port;
        }
    }
    EXPECT_EQ(design("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert"), 1);
}

// Each camera's design: the table switched out of the pixel path, the
// straight 12-to-16-bit curve in it, and 8-bit gray left-aligned in a
// 16-bit output.
TEST_F(BrenmoorDefaultsTest, EachCameraStartsGrayLeftAlignedWithTheTableBypassed) {
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        const std::string process = "Device1_Process" + std::to_string(port) + "_";
        EXPECT_EQ(design(process + "LookupTable_EnableLUT_Value"), 0);
        EXPECT_EQ(design(process + "OutputFormat_FG_FORMAT_SelectSource"), 0);
        EXPECT_EQ(design(process + "OutputFormat_DynamicShift_Shift_Value"), 8);
        EXPECT_EQ(get(sdk::FG_PIXELDEPTH, port), 16);
        EXPECT_EQ(get(sdk::FG_LUT_IN_BITS, port), 12);
        EXPECT_EQ(get(sdk::FG_LUT_OUT_BITS, port), 16);
        for (const auto& [index, value] : {std::pair{0u, 0u}, {1u, 16u}, {2048u, 32776u}, {4095u, 65535u}}) {
            FieldAccessEntry entry{};
            entry.index = index;
            ASSERT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_LUT_VALUE, &entry, port, FG_VALUE_TYPE_INT32), 0);
            EXPECT_EQ(entry.value, value) << index;
        }
    }
}

}  // namespace
