// Brenmoor's events: the masks in the design's order. Its registry is
// tests/data/brenmoor_registry.txt, which the anchor-file suite checks; the
// family suites test the registry, the binding and the dispatch.
#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class BrenmoorRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// The design lists its events as every two-camera area-scan design does.
TEST_F(BrenmoorRegistryTest, MasksAndNamesFollowTheDesign) {
    ASSERT_EQ(open(1), 0);
    expectTwoCameraAreaScanEventList();
    expectEvents({
        {"FG_TRIGGER_INPUT7_FALLING", eventBit(15), "FG_TRIGGER_INPUT7_FALLING"},
        {"FG_END_OF_FRAME_CAM_PORT_0", eventBit(26), "FG_END_OF_FRAME_CAM_PORT_0"},
        {"FG_MISSING_CAM0_FRAME_RESPONSE", eventBit(28), "FG_MISSING_CAM0_FRAME_RESPONSE"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", eventBit(29), "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON"},
        {"FG_TRIGGER_OUTPUT_CAM0", eventBit(31), "FG_TRIGGER_OUTPUT_CAM0"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF", eventBit(38),
         "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF"},
    });
}

}  // namespace
