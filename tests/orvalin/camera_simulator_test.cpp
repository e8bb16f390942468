// Orvalin's camera simulators at four pixels per clock, as worked examples:
// the writes of the switch into pixel-frequency mode and the rates a
// configuration file saves in each speed mode. The family suite tests the
// simulator's behaviour.
#include <cstdint>
#include <string>
#include <vector>

#include "orvalin_fixture.h"
#include "sdk_ids.h"
#include "simulator_writes.h"

namespace {

using velk::test::OrvalinFixture;
using velk::test::portAValue;
using velk::test::SimulatorTest;
using velk::test::simulatorWrites;

namespace sdk = velk::applets::sdk;

using Write = velk::test::SimulatorWrite;

class OrvalinCameraSimulatorTest : public SimulatorTest<OrvalinFixture> {};

TEST_F(OrvalinCameraSimulatorTest, PixelFrequencyModePacesByTheActiveTicks) {
    velk_sim_write_clear();
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    EXPECT_EQ(simulatorWrites(), (std::vector<Write>{
                                     {"ControlPixelClock_Mode", 0, 0},
                                     {"Size_ImageWidth", 0, 256},
                                     {"LineGap_Number", 0, 256},
                                     {"Size_ImageHeight", 0, 1024},
                                     {"FrameGap_Number", 0, 1024},
                                     {"PixelFrequency_ActivePixel_Number", 0, 160},
                                     {"PixelFrequency_RepeatPat_Divisor", 0, 12},
                                     {"PixelFrequency_SequenceLength_ImageWidth", 0, 2000},
                                 }));
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE), 160);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PASSIVE), 1840);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_LINERATE), 39062.5);
    EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 38.14697265625);
}

// The rates saved follow the speed mode: outside pixel-frequency mode the
// highest pixel frequency, and no gap that the mode does not count.
TEST_F(OrvalinCameraSimulatorTest, SavedRatesFollowTheSpeedMode) {
    std::string file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "500");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINERATE"), "488281.25");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_FRAMERATE"), "10.0000256001");

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 1024), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 1024), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINE_GAP"), "0");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_FRAME_GAP"), "1024");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "500");

    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINE_GAP"), "1024");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "40");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINERATE"), "19531.25");
}

}  // namespace
