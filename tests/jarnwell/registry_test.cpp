// Jarnwell's registry and events: names it lacks, the one port, and the event
// masks in the design's order. Its registry and help texts are
// tests/data/jarnwell_registry.txt and _descriptions.txt; the family suites
// test the registry, binding and dispatch.
#include <cstdint>
#include <iterator>
#include <string>

#include "info_answers.h"
#include "own_applet.h"
#include "registry_checks.h"
#include "sdk_ids.h"

namespace {

using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

class JarnwellRegistryTest : public velk::test::RegistryChecks<velk::test::InfoAnswers<OwnAppletFixture>> {};

// The index, name and id of every parameter are in tests/data/jarnwell_registry.txt.
TEST_F(JarnwellRegistryTest, OtherConfigurationsNamesAreNotItsOwn) {
    ASSERT_EQ(open(1), 0);
    // The two-camera and switchable-table names.
    expectNamesUnknown({"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_ENABLE"});
}

// One process behind port 0; the process count is answered on any port.
TEST_F(JarnwellRegistryTest, OnePortReachesTheOneProcess) {
    ASSERT_EQ(open(0), 0);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_NR_OF_PROCESSES, &value, 5, FG_VALUE_TYPE_INT32), 0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, sdk::FG_NR_OF_PROCESSES, &value, 0, FG_VALUE_TYPE_INT32), -12);
    for (std::uint32_t port : {1u, 5u}) {
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_WIDTH, &value, port, FG_VALUE_TYPE_INT32),
                  ErrBadArgument);
        EXPECT_EQ(api.Fg_setParameterWithType(&cell, sdk::FG_NR_OF_PROCESSES, &value, port, FG_VALUE_TYPE_INT32),
                  ErrBadArgument);
    }
    EXPECT_EQ(infoHandle(4144), &board);
}

// The design lists the trigger inputs, then the camera's overflow (kind 1),
// its frame and line events and the custom signal events.
TEST_F(JarnwellRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    expectEvents(velk::test::kLineScanFirstCameraEvents);
    expectEvents({
        {"FG_TRIGGER_INPUT7_FALLING", eventBit(15)},
        {"FG_START_OF_FRAME_CAM_PORT_0", eventBit(25)},
        {"FG_CUSTOM_SIGNAL_EVENT_0", eventBit(29)},
        {"FG_CUSTOM_SIGNAL_EVENT_1", eventBit(30), "FG_CUSTOM_SIGNAL_EVENT_1"},
    });
    expectEventsUnknown({"FG_OVERFLOW_CAM1", "FG_START_OF_FRAME_CAM_PORT_1", "fg_overflow_cam0"});
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(31)), nullptr);
    EXPECT_EQ(api.Fg_getEventName(&cell, eventBit(24) | 1), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
}

}  // namespace
