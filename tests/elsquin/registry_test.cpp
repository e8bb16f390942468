// Elsquin's registry and events: the names it lacks, and the event masks in
// the design's order. Its registry and help texts are
// tests/data/elsquin_registry.txt and _descriptions.txt, which the
// anchor-file suite checks; the family suites test the registry, the binding
// and the dispatch.
#include <cstdint>
#include <string>

#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;


class ElsquinRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {
protected:
    std::string description(const char* name, std::uint32_t port) {
        return helpText(name, port);
    }
};

// The index, name and id of every parameter are in tests/data/elsquin_registry.txt.
TEST_F(ElsquinRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // The gray applets' table, switch, alignment and shift are not Elsquin's.
    expectNamesUnknown({"FG_LUT_VALUE", "FG_LUT_ENABLE", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT"});
}

// Both ports describe alike; the counting parameters have an empty text,
// which is not the "-" of a name without one; the clear keeps its blank.
TEST_F(ElsquinRegistryTest, HelpTextsAreTheSameOnBothPorts) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : {0u, 1u}) {
        EXPECT_EQ(description("FG_TIMEOUT", port),
                  "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
        EXPECT_EQ(description("FG_TRANSFER_LEN", port), "");
        EXPECT_EQ(description("FG_APC_STOP_TIMEOUT", port), "");
        EXPECT_EQ(description("FG_SIGNAL_ANALYZER_CLEAR", port), "Clear all measurement results. ");
        EXPECT_EQ(description("FG_LUT_TYPE", port),
                  "Enables the LUT to be load with custom values or use the applet's processor.");
        EXPECT_EQ(description("FG_SIGNAL_ANALYZER_1_PERIOD_MIN", port),
                  description("FG_SIGNAL_ANALYZER_0_PERIOD_MIN", port));
        EXPECT_EQ(description("FG_DEBUGSOURCE", port), "Debug-Interface, Internal Use ONLY.");
        EXPECT_EQ(description("fg_timeout", port), "-");
        EXPECT_EQ(description("FG_PARAM_DESCR", port), "-");
    }
    EXPECT_EQ(description("FG_SHAFTENCODER_COMPENSATION_ENABLE", 0).size(), 880u);
}

// The design lists the trigger inputs first, then camera 0's overflow (kind
// 1) and frame and line events, camera 1's likewise, then the custom events.
TEST_F(ElsquinRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents({
        {"FG_TRIGGER_INPUT0_RISING", 1},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", eventBit(23)},
        {"FG_OVERFLOW_CAM0", eventBit(24), "FG_OVERFLOW_CAM0"},
        {"FG_END_OF_LINE_CAM_PORT_0", eventBit(28)},
        {"FG_OVERFLOW_CAM1", eventBit(29)},
        {"Device1_Process1_Overflow_Overflow", eventBit(29)},
        {"FG_START_OF_LINE_CAM_PORT_1", eventBit(32)},
        {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(35)},
    });
    expectEventsUnknown({"fg_overflow_cam0"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(36)), nullptr);
}

}  // namespace
