// Dunmire's camera simulators at one pixel per 8 ns tick, as worked
// examples: the pixel frequencies the pacing can make, and the longest
// line. The family suite tests the simulator's behaviour and the pacing of
// 40 MHz.
#include <cstdint>
#include <limits>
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

class DunmireCameraSimulatorTest : public SimulatorTest<OwnAppletFixture> {};

// A frequency is 16 active ticks per MHz, rounded: one that gives no active
// tick, or more than the 2000 of the sequence, is refused rather than
// dividing by zero or wrapping the passive part.
TEST_F(DunmireCameraSimulatorTest, PixelFrequenciesOutsideThePacingAreRefused) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    struct Case {
        double megahertz;
        std::int32_t result;
        std::int64_t active;
    };
    const Case cases[] = {
        {0.03125, 0, 1},    {125.0, 0, 2000},  {0.03, ErrOutOfRange, 0},
        {0.0, ErrOutOfRange, 0}, {125.04, ErrOutOfRange, 0}, {std::numeric_limits<double>::quiet_NaN(), ErrOutOfRange, 0},
    };
    for (const Case& c : cases) {
        velk_sim_write_clear();
        EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), c.result) << c.megahertz;
        if (c.result == 0) {
            EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE), c.active) << c.megahertz;
            EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PASSIVE), 2000 - c.active) << c.megahertz;
        } else {
            EXPECT_TRUE(simulatorWrites().empty()) << c.megahertz;
        }
    }
}

// A line is at most 65536 pixels, its gap included, with no rounding.
TEST_F(DunmireCameraSimulatorTest, TheLongestLineHas65536Pixels) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 65537), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 65536), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1001), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), 1001);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 100), 0);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 65437), ErrOutOfRange);
    EXPECT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 65436), 0);
}

}  // namespace
