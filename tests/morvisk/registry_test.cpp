// Morvisk's registry and events: the names it lacks, and the event masks in
// the design's order. Its registry and help texts are
// tests/data/morvisk_registry.txt and _descriptions.txt, which the
// anchor-file suite checks; the family suites test the registry, the binding
// and the dispatch.
#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class MorviskRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// The index, name and id of every parameter are in tests/data/morvisk_registry.txt.
TEST_F(MorviskRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // The base camera's one pixel clock and the LUT switch are not Morvisk's.
    expectNamesUnknown({"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_ENABLE"});
}

// The design lists the trigger inputs first, then the camera's overflow
// (kind 1) and frame and line events, then the custom events.
TEST_F(MorviskRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents(velk::test::kLineScanFirstCameraEvents);
    expectEvents({{"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(30)}});
    expectEventsUnknown({"FG_OVERFLOW_CAM1", "FG_START_OF_LINE_CAM_PORT_1", "fg_overflow_cam0"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(31)), nullptr);
}

}  // namespace
