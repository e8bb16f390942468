// Istrovan's registry and events: the names it lacks, and the event masks in
// the design's order. Its registry and help texts are
// tests/data/istrovan_registry.txt and _descriptions.txt, which the
// anchor-file suite checks; the family suites test the registry, the binding
// and the dispatch.
#include <string>

#include "istrovan_fixture.h"
#include "registry_checks.h"

namespace {

using velk::test::IstrovanFixture;

class IstrovanRegistryTest : public velk::test::RegistryChecks<IstrovanFixture> {};

// The index, name and id of every parameter are in tests/data/istrovan_registry.txt.
TEST_F(IstrovanRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // Names of the two-camera, gray and Bayer applets are not Istrovan's.
    expectNamesUnknown({"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_VALUE", "FG_BAYERINIT"});
}

// The design lists camera 0's overflow (kind 1), its frame events, the
// trigger inputs and front inputs, then the monitors (the period-limit one
// of kind 1). The SDK names replace the design's own name of a kind-1 event.
TEST_F(IstrovanRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents({
        {"FG_OVERFLOW_CAM0", eventBit(0), "FG_OVERFLOW_CAM0"},
        {"Device1_Process0_Overflow_Overflow", eventBit(0)},
        {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(1)},
        {"FG_TRIGGER_INPUT0_RISING", eventBit(3)},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(26)},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", eventBit(27), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0"},
        {"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override", eventBit(27)},
        {"FG_TRIGGER_OUTPUT_CAM0", eventBit(31)},
    });
    // No second camera.
    expectEventsUnknown({"FG_OVERFLOW_CAM1", "FG_TRIGGER_OUTPUT_CAM1"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(32)), nullptr);
}

}  // namespace
