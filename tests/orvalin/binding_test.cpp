// What an open binds to Orvalin's design: the 40 SDK event names and the 297
// CQ parameters, none missing, and the CQ look-ups in slot order.
#include <set>
#include <string>

#include "orvalin_fixture.h"

namespace {

using velk::test::OrvalinFixture;

class OrvalinBindingTest : public OrvalinFixture {};

TEST_F(OrvalinBindingTest, OpensWithoutAMissingEventOrCqParameter) {
    captureLogs();
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(logged(4, "cannot retrieve"), 0);
    // The 297 CQ parameters, then per process the design's self-description:
    // the debug source count and three sources of three texts, the format
    // count, the maximum bits, four inputs of two texts and two trash switches.
    EXPECT_EQ(velk_sim_call_count("Fg_getParameterIdByName"), 297 + 2 * 22);
}

TEST_F(OrvalinBindingTest, EveryEventNameHasItsOwnSingleBitMask) {
    ASSERT_EQ(open(1), 0);
    std::set<std::uint64_t> masks;
    for (const auto& row : tables().eventRows) {
        const std::uint64_t mask = api.Fg_getEventMask(&cell, row.eventName);
        EXPECT_NE(mask, 0u) << row.eventName;
        EXPECT_EQ(mask & (mask - 1), 0u) << row.eventName;
        EXPECT_EQ(lastError(), 0) << row.eventName;
        masks.insert(mask);
    }
    EXPECT_EQ(masks.size(), 40u);
}

// The design lists the trigger inputs first, then camera 0's events, then
// camera 1's; the overflows and period-limit monitors are of kind 1.
TEST_F(OrvalinBindingTest, MasksAndNamesFollowTheDesign) {
    ASSERT_EQ(open(1), 0);
    struct Case {
        const char* eventName;
        std::uint64_t mask;
        const char* nameOfMask;
    };
    const Case cases[] = {
        {"FG_TRIGGER_INPUT0_RISING", 1, "FG_TRIGGER_INPUT0_RISING"},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", std::uint64_t{1} << 23, "FG_TRIGGER_FRONT_GPI3_FALLING"},
        // A camera-0 row of kind 1 ends with the design's own name (the
        // second design pass runs after camera 0's rows); a camera-1 row keeps its name.
        {"FG_OVERFLOW_CAM0", std::uint64_t{1} << 24, "Device1_Process0_Overflow_Overflow"},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", std::uint64_t{1} << 27,
         "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
        {"FG_START_OF_FRAME_CAM_PORT_0", std::uint64_t{1} << 25, "FG_START_OF_FRAME_CAM_PORT_0"},
        {"FG_OVERFLOW_CAM1", std::uint64_t{1} << 32, "FG_OVERFLOW_CAM1"},
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", std::uint64_t{1} << 35, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1"},
        {"FG_TRIGGER_OUTPUT_CAM1", std::uint64_t{1} << 39, "FG_TRIGGER_OUTPUT_CAM1"},
        // Kind-1 design events are also known under their own names.
        {"Device1_Process1_Overflow_Overflow", std::uint64_t{1} << 32, "FG_OVERFLOW_CAM1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, c.eventName), c.mask) << c.eventName;
        EXPECT_STREQ(api.Fg_getEventName(&cell, c.mask), c.nameOfMask) << c.eventName;
    }
    for (const char* unknown : {"fg_overflow_cam0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", ""}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, unknown), 0u) << unknown;
        EXPECT_EQ(lastError(), ErrBadArgument) << unknown;
    }
    EXPECT_EQ(api.Fg_getEventName(&cell, std::uint64_t{1} << 40), nullptr);
    EXPECT_EQ(api.Fg_getEventName(&cell, 3), nullptr);
}

TEST_F(OrvalinBindingTest, TheDesignHasEveryCqParameterUnderItsOwnId) {
    ASSERT_EQ(open(1), 0);
    std::set<std::int32_t> ids;
    for (const char* name : tables().cqParameterNames) {
        const std::int32_t id = velk_sim_cq_id(name);
        EXPECT_GT(id, 0) << name;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 297u);
}

// Failing the n-th look-up of the open leaves slot n unbound, and the log
// names the slot's parameter: the look-ups run in slot order.
TEST_F(OrvalinBindingTest, LooksTheCqParametersUpInSlotOrder) {
    const auto& names = tables().cqParameterNames;
    for (const std::size_t slot : {std::size_t{0}, std::size_t{43}, std::size_t{44}, std::size_t{105},
                                   std::size_t{169}, std::size_t{296}}) {
        velk_sim_reset();
        captureLogs();
        velk_sim_inject_failure("Fg_getParameterIdByName", 0, static_cast<std::int32_t>(slot), 1, -12);
        ASSERT_EQ(open(1), 0) << slot;
        const std::string expected = std::string("cannot retrieve CQ id for CQ parameter: '") + names[slot] + "'";
        EXPECT_EQ(logged(4, expected), 1) << slot;
        EXPECT_EQ(logged(4, "cannot retrieve"), 1) << slot;
        EXPECT_EQ(api.Fg_FreeGrabber(&cell), 0);
    }
}

}  // namespace
