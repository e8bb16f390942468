// What Dunmire's start-up leaves: every defaulted parameter's getter
// answers its default on both ports (the design's tick and debounce step
// round a few), and the shared output codes are those process 1 set last.
// The family suite tests the configuration files.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "dunmire_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::DunmireFixture;
using velk::test::ExportAccess;
namespace sdk = velk::applets::sdk;

class DunmireDefaultsTest : public ExportAccess<DunmireFixture> {
protected:
    void SetUp() override {
        DunmireFixture::SetUp();
        ASSERT_EQ(open(0), 0);
    }
    double getReal(std::int32_t id, std::uint32_t port) {
        double value = -1.0;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_DOUBLE), 0) << id;
        return value;
    }
};

TEST_F(DunmireDefaultsTest, EveryDefaultReadsBackOnBothPorts) {
    struct Default {
        std::int32_t id;
        double value;
        bool real = false;
    };
    // In the order start-up sets them; delays come back as the one tick
    // they are at least, the debounce in whole 24 ns steps.
    const Default defaults[] = {
        {sdk::FG_TIMEOUT, 1000000},
        {sdk::FG_CAMERA_LINK_CAMTYPE, 500},
        {sdk::FG_USEDVAL, 1},
        {sdk::FG_TAPGEOMETRY, 17826064},
        {sdk::FG_SENSORWIDTH, 1024},
        {sdk::FG_SENSORHEIGHT, 1024},
        {sdk::FG_VANTAGEPOINT, 0},
        {sdk::FG_WIDTH, 1024},
        {sdk::FG_HEIGHT, 1024},
        {sdk::FG_XOFFSET, 0},
        {sdk::FG_YOFFSET, 0},
        {sdk::FG_FORMAT, 2},
        {sdk::FG_CAMERASIMULATOR_ENABLE, 0},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 3},
        {sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0},
        {sdk::FG_CAMERASIMULATOR_ROLL, 1},
        {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2},
        {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, 0},
        {sdk::FG_IMG_SELECT_PERIOD, 1},
        {sdk::FG_IMG_SELECT, 0},
        {sdk::FG_LUT_TYPE, 3},
        {sdk::FG_SCALINGFACTOR_RED, 1.0, true},
        {sdk::FG_SCALINGFACTOR_BLUE, 1.0, true},
        {sdk::FG_SCALINGFACTOR_GREEN, 1.0, true},
        {sdk::FG_AREATRIGGERMODE, 1},
        {sdk::FG_TRIGGERSTATE, 2},
        {sdk::FG_TRIGGER_FRAMESPERSECOND, 8.0, true},
        {sdk::FG_TRIGGERIN_DEBOUNCE, 1.008, true},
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
        {sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.008, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4.0, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.008, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.008, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.008, true},
        {sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0, true},
        {sdk::FG_TRIGGERCC_SELECT0, 6},
        {sdk::FG_TRIGGERCC_SELECT1, 5},
        {sdk::FG_TRIGGERCC_SELECT2, 5},
        {sdk::FG_TRIGGERCC_SELECT3, 5},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0, 60},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_1, 61},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_2, 5},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_3, 5},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_4, 64},  // the shared code, of camera B (below)
        {sdk::FG_TRIGGEROUT_SELECT_GPO_5, 65},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_6, 5},
        {sdk::FG_TRIGGEROUT_SELECT_GPO_7, 5},
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, 60},
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 64},
        {sdk::FG_TRIGGEROUT_STATS_SOURCE, 0},
        {sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 0},
    };
    static_assert(std::size(defaults) == 71);  // and FG_DEBUGFILE, empty
    for (std::uint32_t port : {0u, 1u}) {
        for (const Default& d : defaults) {
            if (d.real) {
                EXPECT_DOUBLE_EQ(getReal(d.id, port), d.value) << d.id << " on port " << port;
            } else {
                EXPECT_EQ(get(d.id, port), static_cast<std::int32_t>(d.value)) << d.id << " on port " << port;
            }
        }
        char file[256] = "x";
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_DEBUGFILE, file, port, FG_VALUE_TYPE_CHAR_PTR), 0);
        EXPECT_STREQ(file, "");
    }
}

// The GPO selects are shared by the cameras: NOT_PULSEGEN0 and 1 of GPO 4
// and 5 end as camera B's codes, process 1 being set last.
TEST_F(DunmireDefaultsTest, SharedOutputsHoldTheCodesOfTheLastProcess) {
    const std::int32_t ids[] = {sdk::FG_TRIGGEROUT_SELECT_GPO_0, sdk::FG_TRIGGEROUT_SELECT_GPO_1,
                                sdk::FG_TRIGGEROUT_SELECT_GPO_2, sdk::FG_TRIGGEROUT_SELECT_GPO_3,
                                sdk::FG_TRIGGEROUT_SELECT_GPO_4, sdk::FG_TRIGGEROUT_SELECT_GPO_5,
                                sdk::FG_TRIGGEROUT_SELECT_GPO_6, sdk::FG_TRIGGEROUT_SELECT_GPO_7,
                                sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1};
    const std::vector<std::int32_t> expected = {60, 61, 5, 5, 64, 65, 5, 5, 60, 64};
    for (std::uint32_t port : {0u, 1u}) {
        std::vector<std::int32_t> codes;
        for (const std::int32_t id : ids) codes.push_back(get(id, port));
        EXPECT_EQ(codes, expected) << port;
    }
}

}  // namespace
