// Dunmire's camera simulators at one pixel per 8 ns tick, as worked
// examples: the writes of the switch into pixel-frequency mode, the pixel
// frequencies the pacing can make, and the longest line. The family suite
// tests the simulator's behaviour.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "dunmire_fixture.h"
#include "sdk_ids.h"
#include "simulator_writes.h"

namespace {

using velk::test::DunmireFixture;
using velk::test::SimulatorTest;
using velk::test::simulatorWrites;

namespace sdk = velk::applets::sdk;

using Write = velk::test::SimulatorWrite;

class DunmireCameraSimulatorTest : public SimulatorTest<DunmireFixture> {};

// Widths go to the design in pixels, and 40 MHz is 640 of the 2000 ticks.
TEST_F(DunmireCameraSimulatorTest, PixelFrequencyModePacesByTheActiveTicks) {
    velk_sim_write_clear();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{
                                     {"ControlPixelClock_Mode", 0, 0},
                                     {"Size_ImageWidth", 0, 1024},
                                     {"LineGap_Number", 0, 1024},
                                     {"Size_ImageHeight", 0, 1024},
                                     {"FrameGap_Number", 0, 1024},
                                     {"PixelFrequency_ActivePixel_Number", 0, 640},
                                     {"PixelFrequency_RepeatPat_Divisor", 0, 3},
                                     {"PixelFrequency_SequenceLength_ImageWidth", 0, 2000},
                                 }));
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE), 640);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PASSIVE), 1360);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_LINERATE), 39062.5);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 38.14697265625);
}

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
