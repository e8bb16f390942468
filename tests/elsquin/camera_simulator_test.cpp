// Elsquin's camera simulators at one pixel per 8 ns tick, as worked
// examples: the pixel-frequency, line-rate and frame-rate writes and the
// bounds just below 125 MHz. The family suite tests the simulator's
// behaviour and start-up values.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdk_ids.h"
#include "own_applet.h"
#include "simulator_writes.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::SimulatorTest;
using velk::test::simulatorWrites;

namespace sdk = velk::applets::sdk;

constexpr double kTick = 0.000000008;
// The pixel clock: the largest double below 125 MHz.
constexpr double kPixelClockHz = 124999999.99999999;

using Write = velk::test::SimulatorWrite;

class ElsquinCameraSimulatorTest : public SimulatorTest<OwnAppletFixture> {};

// N = 16 f active ticks of 2000; a sequence the design cannot pace (N of 0
// or beyond 2000) is refused rather than written with a divisor of 0.
TEST_F(ElsquinCameraSimulatorTest, PixelFrequenciesPaceSixteenTicksPerMegahertz) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    struct Case {
        double megahertz;
        std::int64_t active;
        std::int64_t divisor;
    };
    for (const Case& c : {Case{100.0, 1600, 1}, Case{62.5, 1000, 2}, Case{0.5, 8, 250}, Case{0.03125, 1, 2000}}) {
        velk_sim_write_clear();
        ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), 0) << c.megahertz;
        EXPECT_EQ(simulatorWrites(), (std::vector<Write>{{"PixelFrequency_ActivePixel_Number", 0, c.active},
                                                          {"PixelFrequency_RepeatPat_Divisor", 0, c.divisor},
                                                          {"PixelFrequency_SequenceLength_ImageWidth", 0, 2000}}));
        EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), static_cast<double>(c.active) / 16.0);
    }
    for (double refused : {200.0, 0.0, 0.03}) {
        EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, refused), ErrOutOfRange) << refused;
    }
}

TEST_F(ElsquinCameraSimulatorTest, LineAndFrameRatesBecomeTickCounts) {
    velk_sim_write_clear();
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 10000.0), 0);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 12500);
    EXPECT_EQ(cq("PixelFrequency_ActivePixel_Number"), 1);
    // The clock over the rate less one is just below 12,499.
    EXPECT_EQ(nodeMaximum(sdk::FG_CAMERASIMULATOR_WIDTH), 12498u);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 12499), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 12498), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    // The largest line rate for 1024 pixels, and the smallest the tree offers.
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, kPixelClockHz / 1025 * 1.000001), ErrOutOfRange);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, kPixelClockHz / 1025), 0);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 0.09), ErrOutOfRange);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 0.1), 0);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 1250000000);

    // Frame-rate mode takes over the frame rate in effect, which must lie in its range.
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 10000.0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.0), 0);
    EXPECT_EQ(cq("PixelFrequency_SequenceLength_ImageWidth"), 12207);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 1.0 / (12207.0 * 1024 * kTick));
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 1), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 1), ErrOutOfRange);
}

}  // namespace
