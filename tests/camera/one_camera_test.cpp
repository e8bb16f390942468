// TestCamera1 end to end: a design of one camera whose families are bound
// through the same templates as the two-camera applets. The family suites
// (tests/families, through its traits record in one/) test each family for
// it; here what is its own: every name resolved and every start-up write on
// process 0, the process count, the refusal of a second port, the
// simulator's start-up in line-rate mode and its rate limits at two pixels
// per clock, the configuration file and the GenICam XML of the one port.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "simulator_writes.h"

namespace {

using velk::test::ExportAccess;
using velk::test::SimulatorTest;
using velk::test::simulatorWrites;
using velk::test::takeWrites;
using velk::test::Write;
namespace sdk = velk::applets::sdk;

// The applet-information request for the process count.
constexpr std::int32_t kProcessCountRequest = 4608;

// The simulator's highest pixel rate: two pixels per tick of 8 ns.
constexpr double kClock = 2 / 0.000000008;
constexpr std::uint32_t kEntries = 1024;

class OneCameraFixture : public velk::test::AppletFixture {
protected:
    OneCameraFixture()
        : AppletFixture(std::string(VELK_LIB_DIR) + "/TestCamera1" + velk::host::kLibrarySuffix) {}
};

class OneCameraTest : public ExportAccess<OneCameraFixture> {
protected:
    void SetUp() override {
        OneCameraFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        velk_sim_write_clear();
    }

    // The table as the getter holds it.
    std::vector<std::uint32_t> lutShadow() {
        std::vector<std::uint32_t> values(kEntries, 0xFFFFFFFFu);
        FieldAccessBlock block{};
        block.valueType = FG_VALUE_TYPE_UINT32;
        block.firstIndex = 0;
        block.count = kEntries;
        block.values = values.data();
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_LUT_VALUE, &block, 0, FG_VALUE_TYPE_FIELD_BLOCK), 0);
        return values;
    }
};

// ---- start-up, the one process and the refused second port --------------------

// Every CQ name the bindings resolve is in the design, and every write of
// the start-up reaches process 0's parameters with DMA index 0.
class OneCameraStartUpTest : public OneCameraFixture {
protected:
    void TearDown() override {
        OneCameraFixture::TearDown();
        velk_sim_log_capture(0);
    }
};

TEST_F(OneCameraStartUpTest, ResolvesEveryNameAndWritesOnlyProcessZero) {
    velk_sim_log_set_threshold("velk.wrapper.TestCamera1", 4);
    velk_sim_log_capture(1);
    ASSERT_EQ(open(0), 0);
    std::string messages;
    for (std::size_t i = 0; i < velk_sim_log_count(); ++i) messages += velk_sim_log_get(i, nullptr, nullptr);
    EXPECT_EQ(messages, "");
    const auto log = velk::test::rawWrites();
    EXPECT_FALSE(log.empty());
    for (const VelkSimWrite& w : log) {
        EXPECT_EQ(w.dmaIndex, 0u) << w.id;
        EXPECT_GT(w.id, 0);
        EXPECT_EQ(w.result, 0) << w.id;
    }
}

TEST_F(OneCameraTest, CountsOneProcessOnEveryPortAndInItsInformation) {
    for (std::uint32_t port : {0u, 1u}) EXPECT_EQ(get(sdk::FG_NR_OF_PROCESSES, port), 1) << port;
    EXPECT_EQ(api.Info(kProcessCountRequest, 0, 0, nullptr, nullptr), 1);
}

// Port 1 has no process: its sets and gets are refused and write nothing,
// and it has no parameter-info tree.
TEST_F(OneCameraTest, RefusesTheSecondPort) {
    for (std::int32_t id :
         {sdk::FG_FORMAT, sdk::FG_CAMSTATUS, sdk::FG_CAMERASIMULATOR_WIDTH, sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
          sdk::FG_LUT_TYPE, sdk::FG_DEBUGSOURCE, sdk::FG_APPLET_VERSION, sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE}) {
        std::int64_t value = 1;
        EXPECT_EQ(api.Fg_setParameterWithType(&cell, id, &value, 1, FG_VALUE_TYPE_INT32), ErrBadArgument) << id;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, 1, FG_VALUE_TYPE_INT32), ErrBadArgument) << id;
    }
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 1), nullptr);
    std::uint64_t size = 0;
    EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, 1, nullptr, &size), ErrUnsupportedValue);
}

// ---- the camera simulator at two pixels per clock ------------------------------------

class OneCameraSimulatorTest : public SimulatorTest<OneCameraFixture> {};

// The defaults run the simulator in line-rate mode: 1024 pixels are 512
// words, and 10240 Hz a line period of 12207 ticks.
TEST_F(OneCameraSimulatorTest, StartsInLineRateModeWithWordsOfTwoPixels) {
    using W = velk::test::SimulatorWrite;
    EXPECT_EQ(simulatorWrites(), (std::vector<W>{
                                     {"Enable_SelectSource", 0, 0},
                                     {"EnableX_Enable_Value", 0, 1},
                                     {"Y_Divisor", 0, 256},
                                     {"Offset_Value", 0, 0},
                                     {"Frame_Divisor", 0, 256},
                                     {"ControlPixelClock_Mode", 0, 1},
                                     {"Size_ImageWidth", 0, 512},
                                     {"LineGap_Number", 0, 512},
                                     {"Size_ImageHeight", 0, 1024},
                                     {"FrameGap_Number", 0, 1024},
                                     {"PixelFrequency_SequenceLength_ImageWidth", 0, 12207},
                                     {"PixelFrequency_ActivePixel_Number", 0, 1},
                                     {"Size_ImageWidth", 0, 512},
                                     {"LineGap_Number", 0, 512},
                                     {"TriggerValve_FreeRun_Select", 0, 1},
                                     {"TriggerValve_TriggerValve_Mode", 0, 2},
                                 }));
}

// Every line costs one word of two pixels: the highest line rate is the
// clock over the width plus two, the highest frame rate that over the height.
TEST_F(OneCameraSimulatorTest, RateLimitsCountTheWidthPlusOneWord) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 998), 0);
    const double lineRateLimit = kClock / 1000;
    EXPECT_DOUBLE_EQ(node(sdk::FG_CAMERASIMULATOR_LINERATE)->u.doubleRange.max, lineRateLimit);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, lineRateLimit), 0);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, lineRateLimit * 1.000001), ErrOutOfRange);

    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 100000.0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_HEIGHT, 500), 0);
    const double frameRateLimit = kClock / (1000.0 * 500);
    EXPECT_DOUBLE_EQ(node(sdk::FG_CAMERASIMULATOR_FRAMERATE)->u.doubleRange.max, frameRateLimit);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, frameRateLimit * 1.000001), ErrOutOfRange);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 100.0), 0);
    // 1 / (100 Hz * 500 lines) is a line period of 2500 ticks of 8 ns.
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 2500);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 100.0);
}

// ---- configuration file and GenICam XML ------------------------------------------------

// One port section; what a load applies, a save writes again byte for byte.
TEST_F(OneCameraTest, AConfigurationRoundTripsThroughItsOnePortSection) {
    ASSERT_EQ(setAs(sdk::FG_CAMERASIMULATOR_WIDTH, 1001, 0, FG_VALUE_TYPE_UINT32), 0);
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_PATTERN, 2), 0);
    ASSERT_EQ(set(sdk::FG_FORMAT, 3), 0);
    ASSERT_EQ(setDouble(sdk::FG_PROCESSING_GAIN, 0.5), 0);
    const std::vector<std::uint32_t> halfGain = lutShadow();
    const std::string saved = save();
    EXPECT_NE(saved.find("Typ='TestCamera1';"), std::string::npos);
    EXPECT_EQ(velk::test::keyValue(saved, "[Port A]", "FG_CAMERASIMULATOR_WIDTH"), "1002");
    EXPECT_EQ(velk::test::keyValue(saved, "[Port A]", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "250");
    EXPECT_EQ(saved.find("[Port B]"), std::string::npos);

    ASSERT_EQ(setAs(sdk::FG_CAMERASIMULATOR_WIDTH, 640, 0, FG_VALUE_TYPE_UINT32), 0);
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_PATTERN, 1), 0);
    ASSERT_EQ(set(sdk::FG_FORMAT, 21), 0);
    ASSERT_EQ(setDouble(sdk::FG_PROCESSING_GAIN, 1.0), 0);
    velk_sim_write_clear();
    ASSERT_EQ(load(saved), 0);
    EXPECT_EQ(get(sdk::FG_CAMERASIMULATOR_WIDTH), 1002);
    EXPECT_EQ(get(sdk::FG_CAMERASIMULATOR_PATTERN), 2);
    EXPECT_EQ(get(sdk::FG_FORMAT), 3);
    EXPECT_EQ(lutShadow(), halfGain);
    for (const Write& w : takeWrites()) EXPECT_EQ(w.dma, 0u) << w.id;
    EXPECT_EQ(save(), saved);
}

TEST_F(OneCameraTest, RendersItsPortAsGenICamXml) {
    std::uint64_t size = 0;
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, xml.data(), &size), 0);
    for (const char* name : {"ModelName=\"TestCamera1\"", "FG_CAMERASIMULATOR_LINERATE", "FG_LUT_TYPE",
                             "FG_PROCESSING_GAIN", "FG_DEBUGINENABLE", "FG_HAP_FILE", "FG_FORMAT"}) {
        EXPECT_NE(xml.find(name), std::string::npos) << name;
    }
}

}  // namespace
