// Kestravel's registry and events: the names it lacks, and the event masks in
// the design's order. Its registry and help texts are
// tests/data/kestravel_registry.txt and _descriptions.txt, which the
// anchor-file suite checks; the family suites test the registry, the binding
// and the dispatch.
#include <string>

#include "kestravel_fixture.h"
#include "registry_checks.h"

namespace {

using velk::test::KestravelFixture;

class KestravelRegistryTest : public velk::test::RegistryChecks<KestravelFixture> {};

// The index, name and id of every parameter are in tests/data/kestravel_registry.txt.
TEST_F(KestravelRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // Names of the two-camera and colour applets are not Kestravel's.
    expectNamesUnknown({"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_VALUE_RED", "FG_BAYERINIT"});
}

// The design lists camera 0's overflow (kind 1), its frame events, the
// trigger inputs and front inputs, then the monitors (the period-limit one
// of kind 1). The SDK names replace the design's own name of a kind-1 event.
TEST_F(KestravelRegistryTest, MasksFollowTheDesignsEventList) {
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
