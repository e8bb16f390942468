// Castrel's camera simulators at three pixels per clock, as worked
// examples: what start-up writes, in order, and the keys a configuration
// file saves in each speed mode. The family suite tests the simulator's
// behaviour.
#include <cstdint>
#include <string>
#include <vector>

#include "castrel_fixture.h"
#include "sdk_ids.h"
#include "simulator_writes.h"

namespace {

using velk::test::CastrelFixture;
using velk::test::lineRateStartUpWrites;
using velk::test::portAValue;
using velk::test::SimulatorTest;
using velk::test::simulatorWrites;

namespace sdk = velk::applets::sdk;

constexpr double kTick = 0.000000008;

using Write = velk::test::SimulatorWrite;

class CastrelCameraSimulatorTest : public SimulatorTest<CastrelFixture> {};

// The defaults run both simulators in line-rate mode: the width 1024 goes to
// the design rounded up to 1026 pixels, 342 groups of three, and the line
// rate 10240 Hz as a line period of 12207 ticks; each camera on its own
// parameters with its own DMA index, in the order of the defaults.
TEST_F(CastrelCameraSimulatorTest, StartUpRunsBothSimulatorsInLineRateModeAtThreePixelsPerTick) {
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(simulatorWrites(port), lineRateStartUpWrites(port, 342, 12207));
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, port), 1);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH, port), 1026);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_HEIGHT, port), 1024);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, port), 0);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, port), 0);
        EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, port), 375.0);
        EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_LINERATE, port), 1.0 / (12207 * kTick));
        EXPECT_NEAR(getDouble(sdk::FG_CAMERASIMULATOR_LINERATE, port), 10240.026, 0.001);
        EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, port), 1.0 / (12207 * kTick) / 1024);
        // The pacing sequence is not in effect outside pixel-frequency mode.
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE, port), 0);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PASSIVE, port), 0);
        EXPECT_EQ(node(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, port)->u.doubleRange.max, 375.0);
    }
}

// The keys follow the speed mode: outside pixel-frequency mode the highest
// pixel frequency and no line gap or pacing; the width as in effect.
TEST_F(CastrelCameraSimulatorTest, SavedKeysFollowTheSpeedMode) {
    std::string file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_WIDTH"), "1026");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "375");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINERATE"), "10240.0262145");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_FRAMERATE"), "10.0000256001");

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 1), 0);
    file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_WIDTH"), "1002");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINE_GAP"), "3");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "39.9375");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINERATE"), "39738.8059701");
}

}  // namespace
