// Orvalin's camera simulators at four pixels per clock, as worked examples:
// the gaps and rates a configuration file saves after speed-mode switches.
// The family suite tests the simulator's behaviour and start-up values.
#include <cstdint>
#include <string>

#include "engine/sdk_ids.h"
#include "own_applet.h"
#include "simulator_writes.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::portAValue;
using velk::test::SimulatorTest;

namespace sdk = velk::applets::sdk;

class OrvalinCameraSimulatorTest : public SimulatorTest<OwnAppletFixture> {};

// The rates saved follow the speed mode: outside pixel-frequency mode the
// highest pixel frequency, and no gap that the mode does not count.
TEST_F(OrvalinCameraSimulatorTest, SavedRatesFollowTheSpeedMode) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 1024), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 1024), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    std::string file = save();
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
