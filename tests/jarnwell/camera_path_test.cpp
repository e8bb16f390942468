// What Jarnwell's camera path answers after the defaults, through the
// exports. The family suites cover its camera types, geometries, region and
// output stage.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "named_applet.h"
#include "own_applet.h"

namespace {

using velk::test::designParameterNames;
using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

// Each test starts from a fresh instance opened with open(0), with the simulator's write log
// emptied after start-up.
class JarnwellCameraPathTest : public ExportAccess<OwnAppletFixture> {
protected:
    // The base SetUp runs first so the fixture is ready before open. A fatal failure here makes
    // gtest skip the test body, so no test runs against an instance that failed to open.
    void SetUp() override {
        OwnAppletFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        // Cleared after open, so the log holds only the writes a test makes and none of
        // start-up's.
        velk_sim_write_clear();
    }
};

// What the getters answer after start-up: the defaults, and the values the
// defaults leave as the instance began with them.
TEST_F(JarnwellCameraPathTest, TheDefaultsGettersAnswer) {
    // One table of SDK id and expected value keeps each case to a row, and the loop below can
    // report which id failed.
    const std::pair<std::int32_t, std::int32_t> integers[] = {
        {sdk::FG_TIMEOUT, 1000000},
        {sdk::FG_CAMERA_LINK_CAMTYPE, 208},
        {sdk::FG_USEDVAL, 1},
        {sdk::FG_TAPGEOMETRY, 0x1100000},
        {sdk::FG_SENSORWIDTH, 1024},
        {sdk::FG_WIDTH, 1024},
        {sdk::FG_HEIGHT, 1024},
        {sdk::FG_FORMAT, 3},
        {sdk::FG_BITALIGNMENT, 1},
        {sdk::FG_PIXELDEPTH, 12},
        {sdk::FG_CAMERASIMULATOR_ENABLE, 0},
        {sdk::FG_CAMERASIMULATOR_PATTERN, 3},
        {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1},
        {sdk::FG_LUT_TYPE, 3},
        {sdk::FG_LUT_IN_BITS, 12},
        {sdk::FG_LUT_OUT_BITS, 12},
        {sdk::FG_LINETRIGGERMODE, 1},
        {sdk::FG_EXSYNCON, 1},
        {sdk::FG_LINETRIGGERINSRC, 1},
        {sdk::FG_SHAFTENCODERINSRC, 2},
        {sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, 1},
        {sdk::FG_EXSYNCPOLARITY, 1},
        {sdk::FG_IMGTRIGGERMODE, 0},
        {sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1024},
        {sdk::FG_SENDSOFTWARETRIGGER, 1},
        {sdk::FG_CC1_SOURCE, 2000},
        {sdk::FG_CC2_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 2002},
        {sdk::FG_TRIGGEROUT_GPO_1_SOURCE, 2001},
        {sdk::FG_TRIGGEROUT_GPO_2_SOURCE, 2000},
        {sdk::FG_TRIGGEROUT_GPO_4_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_GPO_6_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_GPO_7_SOURCE, 5},
        {sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, 2001},
        {sdk::FG_DIGIO_OUTPUT, 3},
        {sdk::FG_SIGNAL_ANALYZER_1_SOURCE, 2100},
        {sdk::FG_CCSEL0, 0},
        {sdk::FG_CCSEL3, 5},
        {sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, 2002},
        {sdk::FG_DEBUGINSERT, 1},
        {sdk::FG_PROCESSING_INVERT, 0},
    };
    // Streaming the id into the failure message names the parameter whose getter answered wrongly.
    for (const auto& [id, value] : integers) {
        EXPECT_EQ(get(id), value) << id;
    }
    // EXPECT_EQ compares these doubles exactly, so each must be the very value the getter returns;
    // 0.112, for example, must match bit for bit.
    const std::pair<std::int32_t, double> doubles[] = {
        {sdk::FG_LINEPERIODE, 200.0},          {sdk::FG_LINEEXPOSURE, 19.0},
        {sdk::FG_LINETRIGGERDELAY, 0.0},       {sdk::FG_LINETRIGGERDEBOUNCING, 0.112},
        {sdk::FG_IMGTRIGGERDEBOUNCING, 0.112}, {sdk::FG_PROCESSING_GAMMA, 1.0},
        {sdk::FG_PROCESSING_GAIN, 1.0},        {sdk::FG_PROCESSING_OFFSET, 0.0},
    };
    for (const auto& [id, value] : doubles) {
        EXPECT_EQ(getDouble(id), value) << id;
    }
    // The period bounds the exposure and the delay in the tree.
    EXPECT_EQ(node(sdk::FG_LINEEXPOSURE)->u.doubleRange.max, 200.0);
    // Both limits equal the 200.0 line period default in the doubles table above, so changing that
    // default would move these two expectations too.
    EXPECT_EQ(node(sdk::FG_LINETRIGGERDELAY)->u.doubleRange.max, 200.0);
}

}  // namespace
