// Brenmoor's registry and events as named rows: every name and id at its
// index, and the event masks in the design's order. The family suites test
// the registry, the binding and the dispatch.
#include <cstdint>
#include <iterator>

#include "brenmoor_fixture.h"

namespace {

using velk::test::BrenmoorFixture;

class BrenmoorRegistryTest : public BrenmoorFixture {};

struct Entry {
    const char* name;
    int id;
};

// The 154 names in index order, as the applet documents them.
const Entry kRegistry[] = {
    {"FG_TIMEOUT", 600},
    {"FG_APPLET_VERSION", 24020},
    {"FG_APPLET_REVISION", 24030},
    {"FG_APPLET_ID", 24010},
    {"FG_APPLET_BUILD_TIME", 24011},
    {"FG_HAP_FILE", 24108},
    {"FG_DMASTATUS", 24092},
    {"FG_CAMSTATUS", 2000},
    {"FG_CAMSTATUS_EXTENDED", 2050},
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343},
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374},
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375},
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376},
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377},
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378},
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381},
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379},
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380},
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349},
    {"FG_TRANSFER_LEN", 5210},
    {"FG_NR_OF_PROCESSES", 3070},
    {"FG_NR_OF_DMAS", 3050},
    {"FG_NR_OF_CAMS", 3060},
    {"FG_DMA_PORT", 3080},
    {"FG_CAM_PORT", 3090},
    {"FG_APC_STOP_TIMEOUT", 601},
    {"FG_CAMERA_LINK_CAMTYPE", 11011},
    {"FG_USEDVAL", 5025},
    {"FG_CAMERA_LINK_CORE_RESET", 11012},
    {"FG_CAMERA_LINK_PIXEL_CLOCK", 11013},
    {"FG_DEBUGSOURCE", 900001},
    {"FG_DEBUGSOURCENAME", 900006},
    {"FG_DEBUGINENABLE", 900002},
    {"FG_DEBUGFILE", 900000},
    {"FG_DEBUGINSERT", 900003},
    {"FG_DEBUGWRITEPIXEL", 900010},
    {"FG_DEBUGWRITEFLAG", 900011},
    {"FG_DEBUGOUTENABLE", 900004},
    {"FG_DEBUGOUTXPOS", 900007},
    {"FG_DEBUGOUTYPOS", 900008},
    {"FG_DEBUGOUTPIXEL", 900009},
    {"FG_DEBUGREADY", 900012},
    {"FG_DEBUGSAVECONFIG", 900013},
    {"FG_TAPGEOMETRY", 300111},
    {"FG_SENSORWIDTH", 200220},
    {"FG_SENSORHEIGHT", 200221},
    {"FG_VANTAGEPOINT", 300112},
    {"FG_WIDTH", 100},
    {"FG_HEIGHT", 200},
    {"FG_XOFFSET", 300},
    {"FG_YOFFSET", 400},
    {"FG_FILLLEVEL", 110086},
    {"FG_OVERFLOW", 110087},
    {"FG_FORMAT", 700},
    {"FG_BITALIGNMENT", 4010},
    {"FG_PIXELDEPTH", 4000},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396},
    {"FG_CAMERASIMULATOR_ENABLE", 30099},
    {"FG_CAMERASIMULATOR_WIDTH", 30102},
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105},
    {"FG_CAMERASIMULATOR_HEIGHT", 200322},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325},
    {"FG_CAMERASIMULATOR_PATTERN", 200326},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356},
    {"FG_CAMERASIMULATOR_ROLL", 200327},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106},
    {"FG_CAMERASIMULATOR_LINERATE", 200329},
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355},
    {"FG_CAMERASIMULATOR_ACTIVE", 30101},
    {"FG_CAMERASIMULATOR_PASSIVE", 30100},
    {"FG_IMG_SELECT_PERIOD", 25110},
    {"FG_IMG_SELECT", 25111},
    {"FG_LUT_ENABLE", 12030},
    {"FG_LUT_TYPE", 110017},
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006},
    {"FG_LUT_IN_BITS", 300007},
    {"FG_LUT_OUT_BITS", 300008},
    {"FG_LUT_VALUE", 300001},
    {"FG_LUT_CUSTOM_FILE", 300000},
    {"FG_LUT_SAVE_FILE", 110021},
    {"FG_PROCESSING_OFFSET", 300004},
    {"FG_PROCESSING_GAIN", 300002},
    {"FG_PROCESSING_GAMMA", 300003},
    {"FG_PROCESSING_INVERT", 300005},
    {"FG_AREATRIGGERMODE", 300200},
    {"FG_TRIGGERSTATE", 300201},
    {"FG_TRIGGER_FRAMESPERSECOND", 90},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203},
    {"FG_TRIGGERIN_DEBOUNCE", 300204},
    {"FG_GPI", 140100},
    {"FG_FRONT_GPI", 200382},
    {"FG_TRIGGERIN_SRC", 8110},
    {"FG_TRIGGERIN_POLARITY", 8116},
    {"FG_TRIGGERIN_DOWNSCALE", 300205},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206},
    {"FG_SENDSOFTWARETRIGGER", 8800},
    {"FG_SOFTWARETRIGGER_IS_BUSY", 110075},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802},
    {"FG_TRIGGERIN_STATS_SOURCE", 200398},
    {"FG_TRIGGERIN_STATS_POLARITY", 200399},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208},
    {"FG_TRIGGERIN_STATS_FREQUENCY", 300209},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212},
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213},
    {"FG_TRIGGERQUEUE_MODE", 300214},
    {"FG_TRIGGERQUEUE_FILLLEVEL", 300215},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231},
    {"FG_TRIGGERCC_SELECT0", 300250},
    {"FG_TRIGGERCC_SELECT1", 300251},
    {"FG_TRIGGERCC_SELECT2", 300252},
    {"FG_TRIGGERCC_SELECT3", 300253},
    {"FG_TRIGGEROUT_SELECT_GPO_0", 200384},
    {"FG_TRIGGEROUT_SELECT_GPO_1", 200385},
    {"FG_TRIGGEROUT_SELECT_GPO_2", 200386},
    {"FG_TRIGGEROUT_SELECT_GPO_3", 200387},
    {"FG_TRIGGEROUT_SELECT_GPO_4", 200388},
    {"FG_TRIGGEROUT_SELECT_GPO_5", 200389},
    {"FG_TRIGGEROUT_SELECT_GPO_6", 200390},
    {"FG_TRIGGEROUT_SELECT_GPO_7", 200391},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393},
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
};

TEST_F(BrenmoorRegistryTest, EveryNameSitsAtItsIndexUnderItsId) {
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(api.Fg_getNrOfParameter(&cell), static_cast<int>(std::size(kRegistry)));
    for (int index = 0; index < static_cast<int>(std::size(kRegistry)); ++index) {
        const Entry& e = kRegistry[index];
        EXPECT_STREQ(api.Fg_getParameterName(&cell, index), e.name) << index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), e.id) << index;
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, e.name), e.id) << e.name;
    }
    EXPECT_EQ(api.Fg_getParameterName(&cell, 154), nullptr);
    // The help-text id is answered by the dispatch but is not a registry name.
    EXPECT_LT(api.Fg_getParameterIdByName(&cell, "FG_PARAM_DESCR"), 0);
}

// The design lists the trigger inputs first, then camera 0's events, then
// camera 1's; the overflows and period-limit monitors are of kind 1.
TEST_F(BrenmoorRegistryTest, MasksAndNamesFollowTheDesign) {
    ASSERT_EQ(open(1), 0);
    struct Case {
        const char* eventName;
        std::uint64_t mask;
        const char* nameOfMask;
    };
    const Case cases[] = {
        {"FG_TRIGGER_INPUT0_RISING", 1, "FG_TRIGGER_INPUT0_RISING"},
        {"FG_TRIGGER_INPUT7_FALLING", std::uint64_t{1} << 15, "FG_TRIGGER_INPUT7_FALLING"},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", std::uint64_t{1} << 23, "FG_TRIGGER_FRONT_GPI3_FALLING"},
        // A camera-0 event of kind 1 ends under the design's own name (the
        // second design pass runs after camera 0's rows); a camera-1 one keeps its SDK name.
        {"FG_OVERFLOW_CAM0", std::uint64_t{1} << 24, "Device1_Process0_Overflow_Overflow"},
        {"FG_START_OF_FRAME_CAM_PORT_0", std::uint64_t{1} << 25, "FG_START_OF_FRAME_CAM_PORT_0"},
        {"FG_END_OF_FRAME_CAM_PORT_0", std::uint64_t{1} << 26, "FG_END_OF_FRAME_CAM_PORT_0"},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", std::uint64_t{1} << 27,
         "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
        {"FG_MISSING_CAM0_FRAME_RESPONSE", std::uint64_t{1} << 28, "FG_MISSING_CAM0_FRAME_RESPONSE"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", std::uint64_t{1} << 29,
         "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON"},
        {"FG_TRIGGER_OUTPUT_CAM0", std::uint64_t{1} << 31, "FG_TRIGGER_OUTPUT_CAM0"},
        {"FG_OVERFLOW_CAM1", std::uint64_t{1} << 32, "FG_OVERFLOW_CAM1"},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", std::uint64_t{1} << 35, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF", std::uint64_t{1} << 38,
         "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF"},
        {"FG_TRIGGER_OUTPUT_CAM1", std::uint64_t{1} << 39, "FG_TRIGGER_OUTPUT_CAM1"},
        // Kind-1 design events are also known under their own names.
        {"Device1_Process1_Overflow_Overflow", std::uint64_t{1} << 32, "FG_OVERFLOW_CAM1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, c.eventName), c.mask) << c.eventName;
        EXPECT_STREQ(api.Fg_getEventName(&cell, c.mask), c.nameOfMask) << c.eventName;
    }
    for (const char* unknown : {"fg_overflow_cam0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", ""}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, unknown), 0u) << unknown;
        EXPECT_EQ(lastError(), ErrBadArgument) << unknown;
    }
    EXPECT_EQ(api.Fg_getEventName(&cell, std::uint64_t{1} << 40), nullptr);
}

}  // namespace
