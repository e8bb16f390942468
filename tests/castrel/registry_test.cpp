// Castrel's registry and events as named rows: names and ids at their
// indexes, the line-scan names, a help text, and the event masks in the
// design's order. The family suites test the registry, the binding and the
// dispatch.
#include <cstdint>

#include "castrel_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::CastrelFixture;
namespace sdk = velk::applets::sdk;

class CastrelRegistryTest : public CastrelFixture {};

// Positions and ids as documented.
TEST_F(CastrelRegistryTest, KnownNamesSitAtTheirIndexes) {
    ASSERT_EQ(open(1), 0);
    struct Entry {
        int index;
        const char* name;
        int id;
    };
    for (const Entry& e : {Entry{0, "FG_TIMEOUT", 600}, Entry{102, "FG_LINEPERIODE", 96},
                           Entry{170, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}}) {
        EXPECT_STREQ(api.Fg_getParameterName(&cell, e.index), e.name) << e.index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, e.index), e.id) << e.index;
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, e.name), e.id) << e.name;
    }
    // The line-scan name of id 8116; the area-scan name of the trigger input
    // is not Castrel's, and has no help text.
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, "FG_IMGTRIGGERINPOLARITY"), 8116);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, "FG_TRIGGERIN_POLARITY"), ErrBadArgument);
    char buffer[1024] = "FG_TRIGGERIN_POLARITY";
    ASSERT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_PARAM_DESCR, buffer, 0, FG_VALUE_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(buffer, "-");
}

// The design lists the trigger inputs first, then camera 0's overflow (kind
// 1) and frame and line events, camera 1's likewise, then the custom events.
// The SDK names replace the design's own name of a kind-1 event.
TEST_F(CastrelRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    const std::uint64_t one = 1;
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_INPUT0_RISING"), one);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_FRONT_GPI3_FALLING"), one << 23);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_OVERFLOW_CAM0"), one << 24);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "Device1_Process0_Overflow_Overflow"), one << 24);
    EXPECT_STREQ(api.Fg_getEventName(&cell, one << 24), "FG_OVERFLOW_CAM0");
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_END_OF_LINE_CAM_PORT_0"), one << 28);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_OVERFLOW_CAM1"), one << 29);
    EXPECT_STREQ(api.Fg_getEventName(&cell, one << 29), "FG_OVERFLOW_CAM1");
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_START_OF_LINE_CAM_PORT_1"), one << 32);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_CUSTOM_SIGNAL_EVENT_1"), one << 35);
    // Not a design event, and a name in the wrong case.
    for (const char* name : {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart", "fg_overflow_cam0"}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, name), 0u) << name;
        EXPECT_EQ(lastError(), ErrBadArgument);
    }
    EXPECT_EQ(api.Fg_getEventName(&cell, one << 36), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
}

}  // namespace
