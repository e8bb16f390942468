// Oppalind's registry and events: the names it lacks, and the event masks in
// the design's order. Its registry and help texts are
// tests/data/oppalind_registry.txt and _descriptions.txt, which the
// anchor-file suite checks; the family suites test the registry, the binding
// and the dispatch.
#include <string>

#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class OppalindRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// The index, name and id of every parameter are in tests/data/oppalind_registry.txt.
TEST_F(OppalindRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // A base or colour camera's names are not Oppalind's.
    expectNamesUnknown({"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_SENSORHEIGHT", "FG_LUT_VALUE_RED", "FG_BAYERINIT"});
}

// The design lists the trigger inputs first, then the overflow (kind 1), the
// frame events and the monitors of the one trigger half. The SDK names
// replace the design's own name of a kind-1 event.
TEST_F(OppalindRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents({
        {"FG_TRIGGER_INPUT0_RISING", 1},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23)},
        {"FG_OVERFLOW_CAM0", eventBit(24), "FG_OVERFLOW_CAM0"},
        {"Device1_Process0_Overflow_Overflow", eventBit(24)},
        {"FG_END_OF_FRAME_CAM_PORT_0", eventBit(26)},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", eventBit(27), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0"},
        {"FG_TRIGGER_OUTPUT_CAM0", eventBit(31)},
    });
    expectNothingPastOneCameraEvents();
}

}  // namespace
