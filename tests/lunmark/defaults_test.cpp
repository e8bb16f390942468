// Lunmark's defaults as its getters answer them after an open. The family
// suites test the configuration files, their round trip and the golden
// start file tests/data/lunmark_start.wqf.
#include <array>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "one_port_area.h"
#include "own_applet.h"

namespace {

using velk::test::StartupDefault;
namespace sdk = velk::applets::sdk;

using LunmarkDefaultsTest = velk::test::OnePortConfigTest<velk::test::OwnAppletFixture>;

TEST_F(LunmarkDefaultsTest, TheDefaultsAsTheGettersAnswerThem) {
    // Four pixels per 8 ns tick: the rates of a 1024-pixel line.
    expectDefaults(velk::test::fullLinkAreaDefaults(320, 0x1100000, 2, 499.99999999999994));
    expectDefaults(std::to_array<StartupDefault>({
        {sdk::FG_TRIGGEROUT_SELECT_GPO_0, 60},
        {sdk::FG_SCALINGFACTOR_RED, 1.0, true},
        {sdk::FG_SCALINGFACTOR_BLUE, 1.0, true},
        {sdk::FG_SCALINGFACTOR_GREEN, 1.0, true},
    }));
    // The white balance reaches the design as it is.
    EXPECT_EQ(velk::test::designReal("Device1_Process0_WhiteBalance_White_GreenCoefficient"), 1.0);
    // The three tables hold the identity curve.
    expectIdentityTables({sdk::FG_LUT_VALUE_RED, sdk::FG_LUT_VALUE_GREEN, sdk::FG_LUT_VALUE_BLUE});
}

}  // namespace
