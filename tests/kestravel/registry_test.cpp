// Kestravel's registry and events: the names it lacks, help texts, and the
// event masks in the design's order. Its registry is
// tests/data/kestravel_registry.txt, which the anchor-file suite checks; the
// family suites test the registry, the binding and the dispatch.
#include <string>

#include "kestravel_fixture.h"
#include "registry_checks.h"

namespace {

using velk::test::KestravelFixture;

class KestravelRegistryTest : public velk::test::RegistryChecks<KestravelFixture> {
protected:
    std::string description(const char* name) { return helpText(name); }
};

// The index, name and id of every parameter are in tests/data/kestravel_registry.txt.
TEST_F(KestravelRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // Names of the two-camera and colour applets are not Kestravel's.
    expectNamesUnknown({"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_VALUE_RED", "FG_BAYERINIT"});
}

// The texts are kept character for character; the library-answered names
// have the empty text, a name the applet lacks "-".
TEST_F(KestravelRegistryTest, HelpTextsAreTheApplets) {
    ASSERT_EQ(open(1), 0);
    struct Text {
        const char* name;
        const char* text;
    };
    const Text texts[] = {
        {"FG_CAMSTATUS_EXTENDED",
         "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = "
         "CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = "
         "BufferStatus-LSB, 7 = BufferStatus-MSB"},
        {"FG_CAMERA_LINK_PIXEL_CLOCK_Y", "Returns the currently measured pixel clock for Camera Link chip Y."},
        {"FG_TAPGEOMETRY", "Select the tap geometry according to the GenICam SFNC."},
        {"FG_LUT_VALUE", "Field with LUT Values."},
        {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", "Signal Output Width."},
        {"FG_DEBUGREADY", "Debug-Interface, Internal Use ONLY."},
        {"FG_TRANSFER_LEN", ""},
        {"FG_LUT_VALUE_RED", "-"},
    };
    for (const Text& t : texts) EXPECT_EQ(description(t.name), t.text) << t.name;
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
