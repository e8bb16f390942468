// Castrel's camera simulators at three pixels per clock, as worked
// examples: the keys a configuration file saves in pixel-frequency mode. The
// family suite tests the simulator's behaviour and start-up values.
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

class CastrelCameraSimulatorTest : public SimulatorTest<OwnAppletFixture> {};

// In pixel-frequency mode the keys carry the width as in effect, the line
// gap in whole clocks and the paced rates.
TEST_F(CastrelCameraSimulatorTest, SavedKeysFollowTheSpeedMode) {
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    ASSERT_EQ(setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 1), 0);
    const std::string file = save();
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_WIDTH"), "1002");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINE_GAP"), "3");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), "39.9375");
    EXPECT_EQ(portAValue(file, "FG_CAMERASIMULATOR_LINERATE"), "39738.8059701");
}

}  // namespace
