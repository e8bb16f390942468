// What Kestravel's own constants make of the shared families, through the
// exports: the medium camera types, a frame buffer of four banks, one
// trigger half in process 1 without a synchronized mode, 42 output sources,
// and the getters' answers after the defaults. The family suites test the
// families themselves.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "kestravel_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::cq;
using velk::test::design;
using velk::test::ExportAccess;
using velk::test::KestravelFixture;
using velk::test::Write;
using velk::test::writes;
namespace sdk = velk::applets::sdk;

const std::string kTrigger = "Device1_Process1_Trigger_";
const std::string kCamera = "Device1_Process0_";

class KestravelTest : public ExportAccess<KestravelFixture> {
protected:
    void SetUp() override {
        ExportAccess<KestravelFixture>::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }
};

// After the defaults every getter answers the start value of its parameter.
TEST_F(KestravelTest, TheDefaultsLeaveTheStartValues) {
    struct Value {
        std::int32_t id;
        std::int32_t value;
    };
    for (const Value& v : {Value{sdk::FG_CAMERA_LINK_CAMTYPE, 208}, Value{sdk::FG_TAPGEOMETRY, 0x1100110},
                           Value{sdk::FG_WIDTH, 1024}, Value{sdk::FG_SENSORHEIGHT, 1024}, Value{sdk::FG_FORMAT, 3},
                           Value{sdk::FG_BITALIGNMENT, 1}, Value{sdk::FG_PIXELDEPTH, 12},
                           Value{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2}, Value{sdk::FG_LUT_TYPE, 3},
                           Value{sdk::FG_LUT_IN_BITS, 12}, Value{sdk::FG_AREATRIGGERMODE, 1},
                           Value{sdk::FG_TRIGGERSTATE, 2}, Value{sdk::FG_TRIGGERCC_SELECT0, 6},
                           Value{sdk::FG_TRIGGEROUT_SELECT_GPO_0, 60}, Value{sdk::FG_TRIGGEROUT_SELECT_GPO_1, 61},
                           Value{sdk::FG_TRIGGEROUT_SELECT_GPO_7, 5}, Value{sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 61},
                           Value{sdk::FG_SENDSOFTWARETRIGGER, 1}, Value{sdk::FG_APPLET_VERSION, 2},
                           Value{sdk::FG_APPLET_REVISION, 1}}) {
        EXPECT_EQ(get(v.id), v.value) << v.id;
    }
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND), 8.000000000000002);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGERIN_DEBOUNCE), 1.008);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 500.0);
    // The design's medium mode of the start type and the identity table.
    EXPECT_EQ(design(kCamera + "Camera_MediumMode"), 2);
    EXPECT_EQ(design(kCamera + "LookupTable_LookupTable_LUTcontent"), 0);
}

// The sensor size is bounded by a frame buffer of four banks of 2^(A-1)
// words of D bits: with A = 10 and D = 128 a line of 8-bit pixels beside
// 1024 lines fits 4 * 512 * 128 / 8 / (1024 + 127) = 28 pixels, which a
// bottom vantage point offers (two banks would give 12).
TEST_F(KestravelTest, TheFrameBufferOfFourBanksBoundsTheSensorWidth) {
    ASSERT_EQ(velk_sim_cq_set_int((kCamera + "Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth").c_str(), 10), 0);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 2), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH), 28);
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 32), ErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 28), 0);
    // Twelve-bit pixels take half again as much room: 18 lines, cleared to 16.
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 0), 0);
    ASSERT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, 212), 0);
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 3), ErrOutOfRange) << "the region reaches beyond a 28-pixel sensor";
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 2), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH), 16);
}

// The region's limits: widths in steps of four from 8, heights and the
// sensor height from one line; a refused value leaves the one before.
TEST_F(KestravelTest, TheRegionTakesSingleLinesAndWidthsInStepsOfFour) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::int32_t result;
    };
    const Case cases[] = {
        {sdk::FG_WIDTH, 1026, ErrAlignment},   {sdk::FG_WIDTH, 4, ErrOutOfRange},
        {sdk::FG_WIDTH, 1000, 0},              {sdk::FG_XOFFSET, 15384, 0},
        {sdk::FG_XOFFSET, 15388, ErrOutOfRange}, {sdk::FG_HEIGHT, 0, ErrOutOfRange},
        {sdk::FG_HEIGHT, 1, 0},                {sdk::FG_YOFFSET, 65534, 0},
        {sdk::FG_HEIGHT, 2, ErrOutOfRange},    {sdk::FG_SENSORHEIGHT, 0, ErrOutOfRange},
        {sdk::FG_SENSORHEIGHT, 1, 0},          {sdk::FG_VANTAGEPOINT, 2, ErrOutOfRange},
    };
    for (const Case& c : cases) {
        const std::int32_t before = get(c.id);
        EXPECT_EQ(set(c.id, c.value), c.result) << c.id << " " << c.value;
        EXPECT_EQ(get(c.id), c.result == 0 ? c.value : before) << c.id << " " << c.value;
    }
    EXPECT_EQ(design(kCamera + "Buffer_0_DRAM_A_0_YLength"), 1);
    EXPECT_EQ(design(kCamera + "Buffer_0_DRAM_A_0_YOffset"), 65534);
}

// The camera types of the medium configuration only, each as its medium
// mode; a type of the base configuration or of a colour camera is refused
// before anything is written.
TEST_F(KestravelTest, OnlyMediumCameraTypesAreTaken) {
    for (std::int32_t refused : {8, 108, 214, 216, 0}) {
        EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, refused), ErrOutOfRange) << refused;
    }
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, 210), 0);
    EXPECT_EQ(writes(), std::vector<Write>{cq(kCamera + "Camera_MediumMode", 0, 3)});
    EXPECT_EQ(get(sdk::FG_CAMERA_LINK_CAMTYPE), 210);
}

// The one trigger half lives in process 1 and is driven with DMA index 0;
// there is no synchronized mode and no second half.
TEST_F(KestravelTest, TheTriggerHalfIsCameraZerosInProcessOne) {
    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, 3), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    ASSERT_EQ(set(sdk::FG_TRIGGERSTATE, 0), 0);
    const std::string half = kTrigger + "TriggerCam0_";
    EXPECT_EQ(writes(), (std::vector<Write>{
                            cq(kTrigger + "Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", 0, 2),
                            cq(half + "PulseFormGenerators_Clear_Mode", 0, 2),
                            cq(half + "Generators_ClearQueuePulse_Mode", 0, 1),
                            cq(half + "Generators_EnableQueue_Select", 0, 0),
                            cq(half + "Generators_Generator_MinimumPeriod_Number", 0, 15624990),
                            cq(half + "PulseFormGenerators_Enable_Select", 0, 1),
                            cq(half + "Generators_ClearQueuePulse_Mode", 0, 0),
                        }));
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, 2), 0);
    const std::vector<Write> written = writes();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), cq(half + "TriggerMode_SelectExternal_Select", 0, 1));
    // The design's queue: a software trigger in the software mode with the queue on.
    ASSERT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENDSOFTWARETRIGGER), 2040);
    ASSERT_EQ(set(sdk::FG_AREATRIGGERMODE, 4), 0);
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 2), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{cq(half + "TriggerMode_SoftwareTrigger_Mode", 0, 2),
                                            cq(half + "TriggerMode_SoftwareTrigger_Mode", 0, 2)}));
    EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 2041), ErrOutOfRange);
}

// An output takes the 42 sources of one camera: the generic pulse
// generators become camera A's; camera B's codes are not sources here.
TEST_F(KestravelTest, OutputsTakeTheSourcesOfOneCamera) {
    struct Case {
        std::int32_t id;
        const char* output;
        std::int32_t source;
        std::int32_t code;
        std::int64_t index;
        std::int64_t invert;
    };
    const Case cases[] = {
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0, "SelectOutput_Select0", 1, 51, 1, 0},       // PULSEGEN1
        {sdk::FG_TRIGGEROUT_SELECT_GPO_7, "SelectOutput_Select7", 9, 63, 3, 1},       // NOT_PULSEGEN3
        {sdk::FG_TRIGGEROUT_SELECT_GPO_5, "SelectOutput_Select5", 5, 5, 20, 1},       // VCC
        {sdk::FG_TRIGGEROUT_SELECT_GPO_4, "SelectOutput_Select4", 4, 4, 20, 0},       // GND
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, "SelectFrontOutput_Select1", 43, 43, 19, 1},  // NOT_BYPASS_FRONT_GPI_3
        {sdk::FG_TRIGGERCC_SELECT2, "CameraControl0_Select2", 52, 52, 2, 0},          // CAM_A_PULSEGEN2
    };
    for (const Case& c : cases) {
        velk_sim_write_clear();
        ASSERT_EQ(set(c.id, c.source), 0) << c.output;
        const std::string output = kTrigger + "TriggerOutput_" + c.output;
        EXPECT_EQ(writes(), (std::vector<Write>{cq(output + "_Select_Select_Value", 0, c.index),
                                                cq(output + "_Polarity_Invert", 0, c.invert)}))
            << c.output;
        EXPECT_EQ(get(c.id), c.id == sdk::FG_TRIGGERCC_SELECT2 ? c.source : c.code) << c.output;
    }
    velk_sim_write_clear();
    for (std::int32_t refused : {54, 57, 64, 67, 44, -1}) {
        EXPECT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_2, refused), ErrOutOfRange) << refused;
    }
    EXPECT_EQ(writes(), std::vector<Write>{});
}

// A board output answers the code the design took: a failed write leaves
// the one it had, and the design's select with it.
TEST_F(KestravelTest, AFailedOutputWriteKeepsTheCodeTheDesignHas) {
    const std::string invert = kTrigger + "TriggerOutput_SelectOutput_Select3_Polarity_Invert";
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(invert.c_str()), 0, 1, -71);
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_3, 2), -71);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_3), 5);
    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_3, 2), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_3), 52);
}

// Without the defaults (flags bit 0) the start-up still idles the
// generators and records the outputs' start codes.
TEST_F(KestravelTest, StartUpWithoutDefaultsRecordsTheOutputCodes) {
    api.Fg_FreeGrabber(&cell);
    cell = nullptr;
    velk_sim_write_clear();
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_0), 60);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_GPO_2), 5);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1), 61);
    EXPECT_EQ(design(kTrigger + "TriggerCam0_PulseFormGenerators_Enable_Select"), 0);
    EXPECT_EQ(get(sdk::FG_WIDTH), 1024);
}

}  // namespace
