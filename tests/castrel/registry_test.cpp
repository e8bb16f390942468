// Castrel's registry and events: the line-scan names and the names it lacks,
// a help text, and the event masks in the design's order. Its registry is
// tests/data/castrel_registry.txt, which the anchor-file suite checks; the
// family suites test the registry, the binding and the dispatch.
#include <cstdint>

#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class CastrelRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// The index, name and id of every parameter are in tests/data/castrel_registry.txt.
TEST_F(CastrelRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // The line-scan name of id 8116; the area-scan name of the trigger input
    // is not Castrel's, and has no help text.
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, "FG_IMGTRIGGERINPOLARITY"), 8116);
    EXPECT_EQ(lastError(), 0);
    expectNamesUnknown({"FG_TRIGGERIN_POLARITY"});
    EXPECT_EQ(helpText("FG_TRIGGERIN_POLARITY"), "-");
}

// The design lists the trigger inputs first, then camera 0's overflow (kind
// 1) and frame and line events, camera 1's likewise, then the custom events.
// The SDK names replace the design's own name of a kind-1 event.
TEST_F(CastrelRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents(velk::test::kLineScanFirstCameraEvents);
    expectEvents({
        {"FG_OVERFLOW_CAM1", eventBit(29), "FG_OVERFLOW_CAM1"},
        {"FG_START_OF_LINE_CAM_PORT_1", eventBit(32)},
        {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(35)},
    });
    // Not a design event, and a name in the wrong case.
    expectEventsUnknown({"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart", "fg_overflow_cam0"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(36)), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
}

}  // namespace
