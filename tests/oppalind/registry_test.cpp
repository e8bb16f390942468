// Oppalind's registry and events as named rows: names and ids at their
// indexes, the full configuration's names, help texts, and the event masks
// in the design's order. The family suites test the registry, the binding
// and the dispatch.
#include <cstdint>

#include "oppalind_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::OppalindFixture;
namespace sdk = velk::applets::sdk;

class OppalindRegistryTest : public OppalindFixture {};

// Positions and ids as documented; the index order is not that of the ids.
TEST_F(OppalindRegistryTest, KnownNamesSitAtTheirIndexes) {
    ASSERT_EQ(open(1), 0);
    struct Entry {
        int index;
        const char* name;
        int id;
    };
    for (const Entry& e : {Entry{0, "FG_TIMEOUT", 600}, Entry{19, "FG_ALTERNATIVE_BOARD_DETECTION", 200381},
                           Entry{20, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379},
                           Entry{33, "FG_CAMERA_LINK_PIXEL_CLOCK_X", 11014},
                           Entry{35, "FG_CAMERA_LINK_PIXEL_CLOCK_Z", 11016}, Entry{49, "FG_TAPGEOMETRY", 300111},
                           Entry{83, "FG_LUT_VALUE", 300001}, Entry{92, "FG_TRIGGER_FRAMESPERSECOND", 90},
                           Entry{153, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242}}) {
        EXPECT_STREQ(api.Fg_getParameterName(&cell, e.index), e.name) << e.index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, e.index), e.id) << e.index;
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, e.name), e.id) << e.name;
    }
    EXPECT_EQ(api.Fg_getNrOfParameter(&cell), 154);
    EXPECT_EQ(api.Fg_getParameterName(&cell, 154), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
    // A base or colour camera's names are not Oppalind's.
    for (const char* name : {"FG_CAMERA_LINK_PIXEL_CLOCK", "FG_SENSORHEIGHT", "FG_LUT_VALUE_RED", "FG_BAYERINIT"}) {
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, name), ErrBadArgument) << name;
    }
}

// The texts given word for word (misspellings included), an empty one, and
// one of Oppalind's own.
TEST_F(OppalindRegistryTest, HelpTexts) {
    ASSERT_EQ(open(1), 0);
    const auto description = [&](const char* name) {
        static char buffer[1024];
        std::snprintf(buffer, sizeof buffer, "%s", name);
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_PARAM_DESCR, buffer, 0, FG_VALUE_TYPE_CHAR_PTR), 0);
        return std::string(buffer);
    };
    EXPECT_EQ(description("FG_TIMEOUT"),
              "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
    EXPECT_EQ(description("FG_CAMERASIMULATOR_FRAME_GAP"), "Line Gap between frames of camera simulator.");
    EXPECT_EQ(description("FG_TRIGGER_OUTPUT_EVENT_SELECT"), "Select the pulse form generator for event monitoring.");
    EXPECT_EQ(description("FG_NR_OF_DMAS"), "");
    EXPECT_EQ(description("FG_CAMERA_LINK_PIXEL_CLOCK_Y"),
              "Returns the measured pixel clock of the Y channel of the camera in MHz.");
}

// The design lists the trigger inputs first, then the overflow (kind 1), the
// frame events and the monitors of the one trigger half. The SDK names
// replace the design's own name of a kind-1 event.
TEST_F(OppalindRegistryTest, MasksFollowTheDesignsEventList) {
    ASSERT_EQ(open(1), 0);
    const std::uint64_t one = 1;
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_INPUT0_RISING"), one);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_FRONT_GPI3_FALLING"), one << 23);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_OVERFLOW_CAM0"), one << 24);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "Device1_Process0_Overflow_Overflow"), one << 24);
    EXPECT_STREQ(api.Fg_getEventName(&cell, one << 24), "FG_OVERFLOW_CAM0");
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_END_OF_FRAME_CAM_PORT_0"), one << 26);
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0"), one << 27);
    EXPECT_STREQ(api.Fg_getEventName(&cell, one << 27), "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0");
    EXPECT_EQ(api.Fg_getEventMask(&cell, "FG_TRIGGER_OUTPUT_CAM0"), one << 31);
    // A second camera's event and a name in the wrong case.
    for (const char* name : {"FG_OVERFLOW_CAM1", "fg_overflow_cam0"}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, name), 0u) << name;
        EXPECT_EQ(lastError(), ErrBadArgument);
    }
    EXPECT_EQ(api.Fg_getEventName(&cell, one << 32), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
}

}  // namespace
