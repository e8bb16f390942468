// Jarnwell's registry and events: every name and id by index and by name,
// the help texts the host reads, the one port, and the event masks in the
// design's order. The family suites test the registry, binding and dispatch.
#include <cstdint>
#include <iterator>
#include <string>

#include "info_answers.h"
#include "jarnwell_fixture.h"
#include "registry_checks.h"
#include "sdk_ids.h"

namespace {

using velk::test::JarnwellFixture;
namespace sdk = velk::applets::sdk;

class JarnwellRegistryTest : public velk::test::RegistryChecks<velk::test::InfoAnswers<JarnwellFixture>> {
protected:
    std::string description(const char* name) { return helpText(name); }
};

TEST_F(JarnwellRegistryTest, EveryNameAndIdSitsAtItsIndex) {
    ASSERT_EQ(open(1), 0);
    const RegistryName registry[] = {
    {"FG_TIMEOUT", 600}, {"FG_APPLET_VERSION", 24020}, {"FG_APPLET_REVISION", 24030}, {"FG_APPLET_ID", 24010},
    {"FG_APPLET_BUILD_TIME", 24011}, {"FG_HAP_FILE", 24108}, {"FG_DMASTATUS", 24092}, {"FG_CAMSTATUS", 2000},
    {"FG_CAMSTATUS_EXTENDED", 2050}, {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342}, {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343},
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372}, {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374}, {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375},
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376},
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377},
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378}, {"FG_ALTERNATIVE_BOARD_DETECTION", 200381},
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379}, {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380},
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349}, {"FG_TRANSFER_LEN", 5210}, {"FG_NR_OF_PROCESSES", 3070},
    {"FG_NR_OF_DMAS", 3050}, {"FG_NR_OF_CAMS", 3060}, {"FG_DMA_PORT", 3080}, {"FG_CAM_PORT", 3090},
    {"FG_APC_STOP_TIMEOUT", 601}, {"FG_CAMERA_LINK_CAMTYPE", 11011}, {"FG_USEDVAL", 5025},
    {"FG_CAMERA_LINK_CORE_RESET", 11012}, {"FG_CAMERA_LINK_PIXEL_CLOCK_X", 11014},
    {"FG_CAMERA_LINK_PIXEL_CLOCK_Y", 11015}, {"FG_DEBUGSOURCE", 900001}, {"FG_DEBUGSOURCENAME", 900006},
    {"FG_DEBUGINENABLE", 900002}, {"FG_DEBUGFILE", 900000}, {"FG_DEBUGINSERT", 900003},
    {"FG_DEBUGWRITEPIXEL", 900010}, {"FG_DEBUGWRITEFLAG", 900011}, {"FG_DEBUGOUTENABLE", 900004},
    {"FG_DEBUGOUTXPOS", 900007}, {"FG_DEBUGOUTYPOS", 900008}, {"FG_DEBUGOUTPIXEL", 900009},
    {"FG_DEBUGREADY", 900012}, {"FG_DEBUGSAVECONFIG", 900013}, {"FG_TAPGEOMETRY", 300111},
    {"FG_SENSORWIDTH", 200220}, {"FG_VANTAGEPOINT", 300112}, {"FG_WIDTH", 100}, {"FG_HEIGHT", 200},
    {"FG_XOFFSET", 300}, {"FG_YOFFSET", 400}, {"FG_FILLLEVEL", 110086}, {"FG_OVERFLOW", 110087}, {"FG_FORMAT", 700},
    {"FG_BITALIGNMENT", 4010}, {"FG_PIXELDEPTH", 4000}, {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396},
    {"FG_CAMERASIMULATOR_ENABLE", 30099}, {"FG_CAMERASIMULATOR_WIDTH", 30102},
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105}, {"FG_CAMERASIMULATOR_HEIGHT", 200322},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325}, {"FG_CAMERASIMULATOR_PATTERN", 200326},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356}, {"FG_CAMERASIMULATOR_ROLL", 200327},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328}, {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106},
    {"FG_CAMERASIMULATOR_LINERATE", 200329}, {"FG_CAMERASIMULATOR_FRAMERATE", 200352},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355}, {"FG_CAMERASIMULATOR_ACTIVE", 30101},
    {"FG_CAMERASIMULATOR_PASSIVE", 30100}, {"FG_IMG_SELECT_PERIOD", 25110}, {"FG_IMG_SELECT", 25111},
    {"FG_LUT_TYPE", 110017}, {"FG_LUT_IMPLEMENTATION_TYPE", 300006}, {"FG_LUT_IN_BITS", 300007},
    {"FG_LUT_OUT_BITS", 300008}, {"FG_LUT_VALUE", 300001}, {"FG_LUT_CUSTOM_FILE", 300000},
    {"FG_LUT_SAVE_FILE", 110021}, {"FG_PROCESSING_OFFSET", 300004}, {"FG_PROCESSING_GAIN", 300002},
    {"FG_PROCESSING_GAMMA", 300003}, {"FG_PROCESSING_INVERT", 300005}, {"FG_LINETRIGGERMODE", 8102},
    {"FG_EXSYNCON", 8300}, {"FG_LINETRIGGERINSRC", 8112}, {"FG_LINETRIGGERINPOLARITY", 8115},
    {"FG_LINETRIGGERDEBOUNCING", 110063}, {"FG_LINE_DOWNSCALE", 24040}, {"FG_LINE_DOWNSCALEINIT", 24050},
    {"FG_SHAFTENCODERON", 9110}, {"FG_SHAFTENCODERMODE", 110065}, {"FG_SHAFTENCODERINSRC", 9100},
    {"FG_SHAFTENCODERLEADING", 9120}, {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370},
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371}, {"FG_LINEPERIODE", 96}, {"FG_LINEEXPOSURE", 10030},
    {"FG_EXSYNCPOLARITY", 8420}, {"FG_LINETRIGGERDELAY", 8900}, {"FG_IMGTRIGGERMODE", 8104},
    {"FG_IMGTRIGGERON", 8106}, {"FG_FLASHON", 8600}, {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067},
    {"FG_IMGTRIGGER_IS_BUSY", 110066}, {"FG_IMGTRIGGERINSRC", 8113}, {"FG_IMGTRIGGERINPOLARITY", 8116},
    {"FG_IMGTRIGGERGATEDELAY", 8118}, {"FG_IMGTRIGGERDEBOUNCING", 110064}, {"FG_FLASH_POLARITY", 24060},
    {"FG_STROBEPULSEDELAY", 8700}, {"FG_SENDSOFTWARETRIGGER", 8800}, {"FG_SETSOFTWARETRIGGER", 8801},
    {"FG_CC1_SOURCE", 14041}, {"FG_CC1_POLARITY", 14031}, {"FG_CC2_SOURCE", 14042}, {"FG_CC2_POLARITY", 14032},
    {"FG_CC3_SOURCE", 14043}, {"FG_CC3_POLARITY", 14033}, {"FG_CC4_SOURCE", 14044}, {"FG_CC4_POLARITY", 14034},
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384}, {"FG_TRIGGEROUT_GPO_0_POLARITY", 200410},
    {"FG_TRIGGEROUT_GPO_1_SOURCE", 200385}, {"FG_TRIGGEROUT_GPO_1_POLARITY", 200411},
    {"FG_TRIGGEROUT_GPO_2_SOURCE", 200386}, {"FG_TRIGGEROUT_GPO_2_POLARITY", 200412},
    {"FG_TRIGGEROUT_GPO_3_SOURCE", 200387}, {"FG_TRIGGEROUT_GPO_3_POLARITY", 200413},
    {"FG_TRIGGEROUT_GPO_4_SOURCE", 200388}, {"FG_TRIGGEROUT_GPO_4_POLARITY", 200414},
    {"FG_TRIGGEROUT_GPO_5_SOURCE", 200389}, {"FG_TRIGGEROUT_GPO_5_POLARITY", 200415},
    {"FG_TRIGGEROUT_GPO_6_SOURCE", 200390}, {"FG_TRIGGEROUT_GPO_6_POLARITY", 200416},
    {"FG_TRIGGEROUT_GPO_7_SOURCE", 200391}, {"FG_TRIGGEROUT_GPO_7_POLARITY", 200417},
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200392}, {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 200418},
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200393}, {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419},
    {"FG_DIGIO_OUTPUT", 14020}, {"FG_DIGIO_INPUT", 14010}, {"FG_SIGNAL_ANALYZER_0_SOURCE", 200420},
    {"FG_SIGNAL_ANALYZER_0_POLARITY", 200421}, {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", 200422},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 200423}, {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", 200424},
    {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", 200425}, {"FG_SIGNAL_ANALYZER_1_SOURCE", 200430},
    {"FG_SIGNAL_ANALYZER_1_POLARITY", 200431}, {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", 200432},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 200433}, {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", 200434},
    {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", 200435}, {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439},
    {"FG_SIGNAL_ANALYZER_CLEAR", 200438}, {"FG_CCSEL0", 14001}, {"FG_CCSEL1", 14002}, {"FG_CCSEL2", 14003},
    {"FG_CCSEL3", 14004}, {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440},
    {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441}, {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442},
    {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443},
    };
    ASSERT_EQ(std::size(registry), 171u);
    ASSERT_NO_FATAL_FAILURE(expectRegistryInOrder(registry));
    EXPECT_EQ(lastError(), ErrBadArgument);
    // Names Jarnwell lacks: the descriptions' own id, the two-camera and
    // switchable-table names, a name in the wrong case.
    expectNamesUnknown({"FG_PARAM_DESCR", "FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_ENABLE", "fg_timeout", ""});
}

TEST_F(JarnwellRegistryTest, HelpTextsAreTheApplets) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(description("FG_TIMEOUT"),
              "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
    EXPECT_EQ(description("FG_CAMERA_LINK_PIXEL_CLOCK_Y"),
              "Returns the currently measured pixel clock for Camera Link chip Y.");
    EXPECT_EQ(description("FG_NR_OF_DMAS"), "");  // an entry, not a missing one
    EXPECT_EQ(description("FG_SIGNAL_ANALYZER_1_SOURCE"), "Select the signal source analyzer module 0");
    const std::string clear = description("FG_SIGNAL_ANALYZER_CLEAR");
    EXPECT_EQ(clear.size(), 31u);
    EXPECT_EQ(clear.back(), ' ');
    for (const char* name : {"FG_PARAM_DESCR", "fg_timeout", "FG_LUT_ENABLE"}) {
        EXPECT_EQ(description(name), "-") << name;
    }
}

// One process behind port 0; the process count is answered on any port.
TEST_F(JarnwellRegistryTest, OnePortReachesTheOneProcess) {
    ASSERT_EQ(open(0), 0);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_NR_OF_PROCESSES, &value, 5, FG_VALUE_TYPE_INT32), 0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, sdk::FG_NR_OF_PROCESSES, &value, 0, FG_VALUE_TYPE_INT32), -12);
    for (std::uint32_t port : {1u, 5u}) {
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_WIDTH, &value, port, FG_VALUE_TYPE_INT32),
                  ErrBadArgument);
        EXPECT_EQ(api.Fg_setParameterWithType(&cell, sdk::FG_NR_OF_PROCESSES, &value, port, FG_VALUE_TYPE_INT32),
                  ErrBadArgument);
    }
    EXPECT_EQ(infoHandle(4144), &board);
}

// The design lists the trigger inputs, then the camera's overflow (kind 1),
// its frame and line events and the custom signal events.
TEST_F(JarnwellRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents({
        {"FG_TRIGGER_INPUT0_RISING", eventBit(0)},
        {"FG_TRIGGER_INPUT7_FALLING", eventBit(15)},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23)},
        {"FG_OVERFLOW_CAM0", eventBit(24), "FG_OVERFLOW_CAM0"},
        {"Device1_Process0_Overflow_Overflow", eventBit(24)},
        {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(25)},
        {"FG_END_OF_LINE_CAM_PORT_0", eventBit(28)},
        {"FG_CUSTOM_SIGNAL_EVENT_0", eventBit(29)},
        {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(30), "FG_CUSTOM_SIGNAL_EVENT_1"},
    });
    expectEventsUnknown({"FG_OVERFLOW_CAM1", "FG_START_OF_FRAME_CAM_PORT_1", "fg_overflow_cam0"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(31)), nullptr);
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(24) | 1), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
}

}  // namespace
