// Faldrick's registry and events: the names it lacks, and the event masks in
// the design's order. Its registry and help texts are
// tests/data/faldrick_registry.txt and _descriptions.txt, which the
// anchor-file suite checks; the family suites test the registry, the binding
// and the dispatch.
#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class FaldrickRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// The index, name and id of every parameter are in tests/data/faldrick_registry.txt.
TEST_F(FaldrickRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // The gray table, the LUT switch and the base camera's one clock are not Faldrick's.
    expectNamesUnknown({"FG_LUT_VALUE", "FG_LUT_ENABLE", "FG_CAMERA_LINK_PIXEL_CLOCK"});
}

// The design lists the trigger inputs first, then the camera's overflow
// (kind 1) and frame and line events, then the custom events.
TEST_F(FaldrickRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents(velk::test::kLineScanFirstCameraEvents);
    expectEvents({{"FG_CUSTOM_SIGNAL_EVENT_0", eventBit(29)}, {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(30)}});
    expectEventsUnknown({"FG_OVERFLOW_CAM1", "FG_START_OF_LINE_CAM_PORT_1", "fg_overflow_cam0"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(31)), nullptr);
}

}  // namespace
