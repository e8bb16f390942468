// Morvisk's registry and events as named rows: names and ids at their
// indexes, the full camera's names, help texts, and the event masks in the
// design's order. The family suites test the registry, the binding and the
// dispatch.
#include <cstdint>
#include <cstring>

#include "morvisk_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::MorviskFixture;
namespace sdk = velk::applets::sdk;

class MorviskRegistryTest : public MorviskFixture {};

TEST_F(MorviskRegistryTest, KnownNamesSitAtTheirIndexes) {
    ASSERT_EQ(open(1), 0);
    struct Entry {
        int index;
        const char* name;
        int id;
    };
    for (const Entry& e : {Entry{0, "FG_TIMEOUT", 600}, Entry{33, "FG_CAMERA_LINK_PIXEL_CLOCK_X", 11014},
                           Entry{35, "FG_CAMERA_LINK_PIXEL_CLOCK_Z", 11016}, Entry{52, "FG_WIDTH", 100},
                           Entry{103, "FG_LINEPERIODE", 96}, Entry{171, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}}) {
        EXPECT_STREQ(api.Fg_getParameterName(&cell, e.index), e.name) << e.index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, e.index), e.id) << e.index;
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, e.name), e.id) << e.name;
    }
    EXPECT_EQ(api.Fg_getNrOfParameter(&cell), 172);
    EXPECT_EQ(api.Fg_getParameterName(&cell, 172), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
    // The base camera's one pixel clock and the LUT switch are not Morvisk's.
    for (const char* absent : {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_LUT_ENABLE"}) {
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, absent), ErrBadArgument) << absent;
    }
}

TEST_F(MorviskRegistryTest, HelpTextsAsWritten) {
    ASSERT_EQ(open(1), 0);
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"FG_WIDTH", "Image width of the acquisition ROI."},
        {"FG_NR_OF_DMAS", ""},
        {"FG_CAMERA_LINK_PIXEL_CLOCK_Y", "Returns the currently measured pixel clock for Camera Link chip Y."},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", "Select the signal source analyzer module 0"},
        {"FG_SIGNAL_ANALYZER_CLEAR", "Clear all measurement results. "},
        {"FG_WIDHT", "-"},
        {"DRA_LineControl", "-"},
    };
    for (const Case& c : cases) {
        char buffer[2048] = {};
        std::strcpy(buffer, c.name);
        ASSERT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_PARAM_DESCR, buffer, 0, FG_VALUE_TYPE_CHAR_PTR), 0);
        EXPECT_STREQ(buffer, c.text) << c.name;
    }
}

// The design lists the trigger inputs first, then the camera's overflow
// (kind 1) and frame and line events, then the custom events.
TEST_F(MorviskRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    const std::uint64_t one = 1;
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_INPUT0_RISING"), one);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_FRONT_GPI3_FALLING"), one << 23);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_OVERFLOW_CAM0"), one << 24);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "Device1_Process0_Overflow_Overflow"), one << 24);
    EXPECT_STREQ(api.Fg_getEventName(&cell, one << 24), "FG_OVERFLOW_CAM0");
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_END_OF_LINE_CAM_PORT_0"), one << 28);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_CUSTOM_SIGNAL_EVENT_1"), one << 30);
    for (const char* name : {"FG_OVERFLOW_CAM1", "FG_START_OF_LINE_CAM_PORT_1", "fg_overflow_cam0"}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, name), 0u) << name;
        EXPECT_EQ(lastError(), ErrBadArgument);
    }
    EXPECT_EQ(api.Fg_getEventName(&cell, one << 31), nullptr);
}

}  // namespace
