// What Kestravel's own constants make of the shared families, through the
// exports: a frame buffer of four banks whose pixels follow the camera
// type, and the getters' answers after the defaults. The family suites test
// the families themselves.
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

class KestravelTest : public ExportAccess<OwnAppletFixture> {
protected:
    void SetUp() override {
        ExportAccess<OwnAppletFixture>::SetUp();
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

}  // namespace
