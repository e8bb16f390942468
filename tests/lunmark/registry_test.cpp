// Lunmark's registry and events: the names it lacks, and the event masks in
// the design's order. Its registry and help texts are
// tests/data/lunmark_registry.txt and _descriptions.txt, which the
// anchor-file suite checks; the family suites test the registry, the binding
// and the dispatch.
#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class LunmarkRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

TEST_F(LunmarkRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // A gray, Bayer or base camera's names are not Lunmark's.
    expectNamesUnknown({"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_SENSORHEIGHT", "FG_LUT_VALUE", "FG_BAYERINIT"});
}

// The design lists the trigger inputs first, then the overflow (kind 1), the
// frame events and the monitors of the one trigger half. The SDK names
// replace the design's own name of a kind-1 event.
TEST_F(LunmarkRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents({
        {"FG_TRIGGER_INPUT0_RISING", 1},
        {"FG_TRIGGER_INPUT7_FALLING", eventBit(15)},
        {"FG_TRIGGER_FRONT_GPI0_RISING", eventBit(16)},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23)},
        {"FG_OVERFLOW_CAM0", eventBit(24), "FG_OVERFLOW_CAM0"},
        {"Device1_Process0_Overflow_Overflow", eventBit(24)},
        {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(25)},
        {"FG_END_OF_FRAME_CAM_PORT_0", eventBit(26)},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", eventBit(27), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0"},
        {"FG_MISSING_CAM0_FRAME_RESPONSE", eventBit(28)},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", eventBit(29)},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", eventBit(30)},
        {"FG_TRIGGER_OUTPUT_CAM0", eventBit(31)},
    });
    expectNothingPastOneCameraEvents();
}

}  // namespace
