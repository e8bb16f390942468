// The start state Hollisk's defaults leave, through the exports: each
// configurable parameter's getter answers the value the defaults set (the
// design's answer where the getter reads it back), and the design holds the
// Bayer phase and the identity tables. The family suites test the setters.
#include <cstdint>
#include <string>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::design;
using velk::test::designReal;
using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

class HolliskDefaultsTest : public ExportAccess<OwnAppletFixture> {
protected:
    void SetUp() override {
        ExportAccess<OwnAppletFixture>::SetUp();
        ASSERT_EQ(open(0), 0);
    }
};

struct Default {
    std::int32_t id;
    std::int32_t value;
};

// The integer defaults in the order the defaults set them.
constexpr Default kIntegerDefaults[] = {
        {sdk::FG_TIMEOUT, 1000000},
        {sdk::FG_CAMERA_LINK_CAMTYPE, 208},  // FG_CL_MEDIUM_4_TAP_8_BIT
        {sdk::FG_USEDVAL, 1},  // FG_YES
        {sdk::FG_TAPGEOMETRY, 17826064},  // FG_GEOMETRY_1X_1Y
        {sdk::FG_SENSORWIDTH, 1024},
        {sdk::FG_SENSORHEIGHT, 1024},
        {sdk::FG_VANTAGEPOINT, 0},  // FG_VANTAGEPOINT_TOP_LEFT
        {sdk::FG_WIDTH, 1024},
        {sdk::FG_HEIGHT, 1024},
        {sdk::FG_XOFFSET, 0},
        {sdk::FG_YOFFSET, 0},
        {sdk::FG_FORMAT, 2},  // FG_COL24
        {sdk::FG_BITALIGNMENT, 1},  // FG_LEFT_ALIGNED
        {sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0},
        {sdk::FG_CAMERASIMULATOR_ENABLE, 0},  // FG_CAMPORT
        {sdk::FG_CAMERASIMULATOR_PATTERN, 3},  // FG_DIAGONAL
        {sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0},
        {sdk::FG_CAMERASIMULATOR_ROLL, 1},  // FG_ON
        {sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2},  // FG_FRAMERATE
        {sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, 0},  // SIMULATION_FREE_RUN
        {sdk::FG_IMG_SELECT_PERIOD, 1},
        {sdk::FG_IMG_SELECT, 0},
        {sdk::FG_LUT_TYPE, 3},  // LUT_TYPE_PROCESSING
        {sdk::FG_BAYERINIT, 2},  // RedFollowedByGreen
        {sdk::FG_AREATRIGGERMODE, 1},  // ATM_GENERATOR
        {sdk::FG_TRIGGERSTATE, 2},  // TS_SYNC_STOP
        {sdk::FG_TRIGGERIN_SRC, 0},  // TRGINSRC_GPI_0
        {sdk::FG_TRIGGERIN_POLARITY, 0},  // HIGH_ACTIVE
        {sdk::FG_TRIGGERIN_DOWNSCALE, 1},
        {sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGERIN_STATS_SOURCE, 0},  // TRGINSRC_GPI_0
        {sdk::FG_TRIGGERIN_STATS_POLARITY, 0},  // HIGH_ACTIVE
        {sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1},  // FG_APPLY
        {sdk::FG_TRIGGER_MULTIPLY_PULSES, 1},
        {sdk::FG_TRIGGERQUEUE_MODE, 0},  // FG_OFF
        {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047},
        {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2},
        {sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1},
        {sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0},
        {sdk::FG_TRIGGERCC_SELECT0, 6},  // NOT_PULSEGEN0
        {sdk::FG_TRIGGERCC_SELECT1, 5},  // VCC
        {sdk::FG_TRIGGERCC_SELECT2, 5},  // VCC
        {sdk::FG_TRIGGERCC_SELECT3, 5},  // VCC
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0, 60},  // CAM_A_NOT_PULSEGEN0
        {sdk::FG_TRIGGEROUT_SELECT_GPO_1, 61},  // CAM_A_NOT_PULSEGEN1
        {sdk::FG_TRIGGEROUT_SELECT_GPO_2, 5},  // VCC
        {sdk::FG_TRIGGEROUT_SELECT_GPO_3, 5},  // VCC
        {sdk::FG_TRIGGEROUT_SELECT_GPO_4, 5},  // VCC
        {sdk::FG_TRIGGEROUT_SELECT_GPO_5, 5},  // VCC
        {sdk::FG_TRIGGEROUT_SELECT_GPO_6, 5},  // VCC
        {sdk::FG_TRIGGEROUT_SELECT_GPO_7, 5},  // VCC
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, 60},  // CAM_A_NOT_PULSEGEN0
        {sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 61},  // CAM_A_NOT_PULSEGEN1
        {sdk::FG_TRIGGEROUT_STATS_SOURCE, 0},  // PULSEGEN0
        {sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 0},  // PULSEGEN0
};

TEST_F(HolliskDefaultsTest, EveryGetterAnswersItsDefault) {
    for (const Default& d : kIntegerDefaults) EXPECT_EQ(get(d.id), d.value) << d.id;
    for (std::int32_t id : {sdk::FG_SCALINGFACTOR_GREEN, sdk::FG_SCALINGFACTOR_RED, sdk::FG_SCALINGFACTOR_BLUE}) {
        EXPECT_EQ(getDouble(id), 1.0) << id;
    }
    // Times and rates are answered from the design's ticks: the debounce in
    // whole steps of 24 ns, a pulse delayed by at least one tick of 8 ns.
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND), 8.0);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_TRIGGERIN_DEBOUNCE), 1.008);
    for (std::int32_t id : {sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY,
                            sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY}) {
        EXPECT_DOUBLE_EQ(getDouble(id), 0.008) << id;
    }
    for (std::int32_t id : {sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH,
                            sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH}) {
        EXPECT_DOUBLE_EQ(getDouble(id), 4.0) << id;
    }
    EXPECT_EQ(getText(sdk::FG_DEBUGFILE), "");
    // The constants of the colour path.
    EXPECT_EQ(get(sdk::FG_PIXELDEPTH), 12);
    EXPECT_EQ(get(sdk::FG_LUT_IN_BITS), 12);
    EXPECT_EQ(get(sdk::FG_LUT_OUT_BITS), 12);
    EXPECT_EQ(get(sdk::FG_LUT_IMPLEMENTATION_TYPE), 0);
    EXPECT_EQ(get(sdk::FG_CAMERASIMULATOR_ACTIVE), 0);
}

// Red followed by green at the top left of an unmirrored region at 0/0 is
// the phase both Bayer stages start with; the gains are 1; the tables are
// the identity and every colour has its own.
TEST_F(HolliskDefaultsTest, TheDesignHoldsThePhaseTheGainsAndTheIdentityTables) {
    const std::string camera = "Device1_Process0_";
    EXPECT_EQ(design(camera + "Bayer_White_BayerInit"), 2);
    EXPECT_EQ(design(camera + "Bayer_Bayer_BayerInit"), 2);
    for (const char* gain : {"Bayer_White_GreenCoefficient", "Bayer_White_RedCoefficient",
                             "Bayer_White_BlueCoefficient"}) {
        EXPECT_EQ(designReal(camera + gain), 1.0) << gain;
    }
    for (std::int32_t id : {sdk::FG_LUT_VALUE_RED, sdk::FG_LUT_VALUE_GREEN, sdk::FG_LUT_VALUE_BLUE}) {
        for (std::uint32_t index : {0u, 1u, 2048u, 4095u}) {
            FieldAccessEntry entry{};
            entry.index = index;
            ASSERT_EQ(api.Fg_getParameterWithType(&cell, id, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0) << id;
            EXPECT_EQ(entry.value, index) << id;
        }
    }
    EXPECT_EQ(design(camera + "Camera_MediumMode"), 2);
}

}  // namespace
