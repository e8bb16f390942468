// Dunmire's events: the masks in the design's order, and the area trigger's
// help texts in its own wording. Its registry is
// tests/data/dunmire_registry.txt, which the anchor-file suite checks; the
// family suites test the registry, the binding and the dispatch.
#include <cstdint>

#include "own_applet.h"
#include "registry_checks.h"

namespace {

using velk::test::OwnAppletFixture;

class DunmireRegistryTest : public velk::test::RegistryChecks<OwnAppletFixture> {};

// The design lists its events as every two-camera area-scan design does.
TEST_F(DunmireRegistryTest, MasksAndNamesFollowTheDesign) {
    ASSERT_EQ(open(1), 0);
    expectTwoCameraAreaScanEventList();
    EXPECT_EQ(api.Fg_getEventName(&cell, 3), nullptr);
}

// The area trigger's help texts are Dunmire's own wording, the same on both
// ports, not the longer texts other area applets give these names.
TEST_F(DunmireRegistryTest, AreaTriggerHelpTextsAreItsOwn) {
    ASSERT_EQ(open(1), 0);
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"FG_TRIGGER_FRAMESPERSECOND", "Base frequency (=frame rate) of the trigger output."},
        {"FG_GPI", "Current input signal levels of all GPI inputs (Bitmask)."},
        {"FG_FRONT_GPI", "Current input signal levels of all Front GPI inputs (Bitmask)."},
        {"FG_TRIGGERIN_SRC", "Select the trigger input source for external trigger mode."},
        {"FG_SENDSOFTWARETRIGGER", "Add pulses to trigger queue."},
        {"FG_SOFTWARETRIGGER_IS_BUSY", "Check if the trigger system is still processing software trigger pulses."},
        {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", "Number of pulses in queue which have to be processed."},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD",
         "Set the threshold for generating a queue fill level ON event."},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD",
         "Set the threshold for generating a queue fill level OFF event."},
        {"FG_TRIGGEROUT_STATS_SOURCE", "Select the pulse form generator which has to be analyzed."},
        {"FG_MISSING_CAMERA_FRAME_RESPONSE", "Frame grabber received no frame for trigger pulse."},
        {"FG_TRIGGER_OUTPUT_EVENT_SELECT", "Select the pulse form generator for event monitoring."},
    };
    for (std::uint32_t port : {0u, 1u}) {
        for (const auto& c : cases) EXPECT_EQ(helpText(c.name, port), c.text) << c.name << " on port " << port;
    }
}

}  // namespace
