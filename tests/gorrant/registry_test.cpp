// Gorrant's registry and events: the names it lacks, and the event masks in
// the design's order. Its registry and help texts are
// tests/data/gorrant_registry.txt and _descriptions.txt, which the
// anchor-file suite checks; the family suites test the registry, the binding
// and the dispatch.
#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class GorrantRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// The index, name and id of every parameter are in tests/data/gorrant_registry.txt.
TEST_F(GorrantRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // A full camera's third chip, the gray table and the base camera's one clock.
    expectNamesUnknown({"FG_CAMERA_LINK_PIXEL_CLOCK_Z", "FG_LUT_VALUE", "FG_CAMERA_LINK_PIXEL_CLOCK"});
}

// The design lists the trigger inputs first, then the camera's overflow
// (kind 1) and frame and line events, then the custom events; a mask of two
// events or past the last names none.
TEST_F(GorrantRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents(velk::test::kLineScanFirstCameraEvents);
    expectEvents({{"FG_TRIGGER_INPUT7_FALLING", eventBit(15)},
                  {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(25)},
                  {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(30), "FG_CUSTOM_SIGNAL_EVENT_1"}});
    expectEventsUnknown({"FG_OVERFLOW_CAM1", "FG_START_OF_FRAME_CAM_PORT_1", "fg_overflow_cam0"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(31)), nullptr);
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(24) | 1), nullptr);
}

}  // namespace
