// What Istrovan's own constants make of the shared families, through the
// exports: the getters' answers after the defaults, which leave the output
// event's generator alone, and a frame buffer of one memory whose widest
// sensor for a readout from the bottom is even. The family suites test the
// families themselves.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::design;
using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

const std::string kCamera = "Device1_Process0_";

class IstrovanTest : public ExportAccess<OwnAppletFixture> {};

// After the defaults every getter answers the start value of its parameter.
TEST_F(IstrovanTest, TheDefaultsLeaveTheStartValues) {
    ASSERT_EQ(open(0), 0);
    struct Value {
        std::int32_t id;
        std::int32_t value;
    };
    for (const Value& v : {Value{sdk::FG_CAMERA_LINK_CAMTYPE, 216}, Value{sdk::FG_TAPGEOMETRY, 0x1100110},
                           Value{sdk::FG_WIDTH, 1024}, Value{sdk::FG_SENSORHEIGHT, 1024}, Value{sdk::FG_FORMAT, 2},
                           Value{sdk::FG_BITALIGNMENT, 1}, Value{sdk::FG_PIXELDEPTH, 12},
                           Value{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2}, Value{sdk::FG_LUT_TYPE, 3},
                           Value{sdk::FG_LUT_IN_BITS, 12}, Value{sdk::FG_LUT_OUT_BITS, 12},
                           Value{sdk::FG_AREATRIGGERMODE, 1}, Value{sdk::FG_TRIGGERSTATE, 2},
                           Value{sdk::FG_TRIGGERCC_SELECT0, 6}, Value{sdk::FG_TRIGGEROUT_SELECT_GPO_0, 60},
                           Value{sdk::FG_TRIGGEROUT_SELECT_GPO_1, 61}, Value{sdk::FG_TRIGGEROUT_SELECT_GPO_7, 5},
                           Value{sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 61}, Value{sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 0},
                           Value{sdk::FG_SENDSOFTWARETRIGGER, 1}, Value{sdk::FG_APPLET_VERSION, 2},
                           Value{sdk::FG_APPLET_REVISION, 1}}) {
        EXPECT_EQ(get(v.id), v.value) << v.id;
    }
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND), 8.000000000000002);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGERIN_DEBOUNCE), 1.008);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 250.0);
    for (std::int32_t gain : {sdk::FG_SCALINGFACTOR_RED, sdk::FG_SCALINGFACTOR_BLUE, sdk::FG_SCALINGFACTOR_GREEN}) {
        EXPECT_EQ(getDouble(gain), 1.0) << gain;
    }
    // The design's medium mode of the start type (30-bit RGB) and an identity table.
    EXPECT_EQ(design(kCamera + "Camera_MediumMode"), 0);
    EXPECT_EQ(design(kCamera + "LookupTable_G_LUTcontent"), 0);
}

// Start-up sets the other outputs' selects but leaves the output event's
// generator at its start value: nothing reaches the design for it until a
// host or a configuration file sets it.
TEST_F(IstrovanTest, TheDefaultsLeaveTheOutputEventAlone) {
    velk_sim_write_clear();
    ASSERT_EQ(open(0), 0);
    const std::int32_t outputEvent = velk_sim_cq_id("Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select");
    const std::int32_t statistics = velk_sim_cq_id("Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select");
    ASSERT_GT(outputEvent, 0);
    const std::vector<velk::test::Write> log = velk::test::writes();
    const auto to = [&](std::int32_t id) {
        return std::count_if(log.begin(), log.end(), [id](const velk::test::Write& w) { return w.id == id; });
    };
    EXPECT_EQ(to(outputEvent), 0);
    EXPECT_GT(to(statistics), 0) << "the statistics source beside it is set";
    ASSERT_EQ(set(sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 2), 0);
    EXPECT_EQ(design("Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"), 2);
}

// The frame buffer is one memory of 2^(A-1) words of D bits and its pixels
// those of the camera type (three components of 10 bits for the 30- and
// 36-bit types): with A = 22, D = 128 and 3000 lines a sensor line of
// floor(floor(2^21 * 128 / 30) / 3127) = 2861 pixels fits, which a bottom
// vantage point rounds down to 2860; beside 3002 lines 2859 fit, 2858 even
// (a step of the width's 4 would give 2856).
TEST_F(IstrovanTest, TheWidestSensorFromTheBottomIsEven) {
    for (std::int32_t cameraType : {216, 218}) {
        SCOPED_TRACE(cameraType);
        ASSERT_EQ(open(0), 0);
        ASSERT_EQ(velk_sim_cq_set_int((kCamera + "Buffer_0_DRAM_A_0_RamAddressWidth").c_str(), 22), 0);
        ASSERT_EQ(velk_sim_cq_set_int((kCamera + "Buffer_0_DRAM_A_0_RamDataWidth").c_str(), 128), 0);
        ASSERT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, cameraType), 0);
        ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 2), 0);
        ASSERT_EQ(set(sdk::FG_SENSORHEIGHT, 3002), 0);
        EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH), 2858);
        EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 2859), ErrOutOfRange);
        ASSERT_EQ(set(sdk::FG_SENSORHEIGHT, 3000), 0);
        EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH), 2860);
        EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 2862), ErrOutOfRange);
        EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 2860), 0);
        api.Fg_FreeGrabber(&cell);
        cell = nullptr;
    }
    // Pixels of three 8-bit components leave room for 3576 (even) beside
    // 3000 lines; a change of camera type shows it at once.
    ASSERT_EQ(open(0), 0);
    ASSERT_EQ(velk_sim_cq_set_int((kCamera + "Buffer_0_DRAM_A_0_RamAddressWidth").c_str(), 22), 0);
    ASSERT_EQ(velk_sim_cq_set_int((kCamera + "Buffer_0_DRAM_A_0_RamDataWidth").c_str(), 128), 0);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 2), 0);
    ASSERT_EQ(set(sdk::FG_SENSORHEIGHT, 3000), 0);
    ASSERT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH), 2860);
    ASSERT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, 214), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH), 3576);
}

}  // namespace
